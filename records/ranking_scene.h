// The ranking scene: after a stage or the ending, the table of the stage just played, where a
// score good enough is entered with a name; it always leaves for the title.
#pragma once

// The scene's start procedure (shell/scene.h protocol): reads rankingCandidateScore
// (records/score_file.h), stageNo and difficulty.
int rankingStart();
