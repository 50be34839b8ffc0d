// Which families fill which archive.
#include "tools/contentgen/families.h"
#include "tools/contentgen/family_stage_layers.h"

// Pairs each archive number with the builder functions that make its contents, each under a
// readable label. A builder is handed a BuildContext whose archive field carries the same number,
// and writeEntry refuses any entry that does not begin with that number and a slash. So a family
// must be listed under the archive whose prefix it writes: buildDialogues writes names beginning
// with 2/action/subscene/ and therefore stands under 2. buildSynthSounds is listed under both 1
// and 2, so a change to it touches two archives.
const std::vector<ArchivePlan>& archivePlans() {
    // Built on the first call and kept until the program ends, so later calls pay nothing and the
    // labels and function pointers are set up in one place.
    static const std::vector<ArchivePlan> plans = {
        {"1",
         {
             {"system font", buildSystemFont},
             {"transition pictures", buildChangeBg},
             {"doors", buildChangeDoor},
             {"please-wait picture", buildChangeWait},
             {"effect cells", buildEffectSheet},
             {"loading icons", buildLoadIcons},
             {"loading snake", buildLoadSnake},
             {"opening", buildOpening},
             {"sounds", buildSynthSounds},
         }},
        {"2",
         {
             {"talk font", buildTalkFont},
             {"title background", buildTitleBackground},
             {"title sheet", buildTitleSheet},
             {"stage back layers 0-3", buildStageBacksA},
             {"stage back layers 4-6", buildStageBacksB},
             {"stage back layers 7-9", buildStageBacksC},
             {"stage front layers", buildStageFronts},
             {"stage effect pictures", buildStageEffectArt},
             {"stage ground", buildStageGround},
             {"stage title pictures", buildStageTitlePictures},
             {"stage title sheet", buildStageTitleSheet},
             {"replay font", buildReplayFont},
             {"pause and game-over sheets", buildPauseSheets},
             {"stage clear sheet", buildStageClearSheet},
             {"ranking pictures", buildRankingPictures},
             {"replay list decoration", buildReplayTool},
             {"tutorial tiles", buildTutorialTiles},
             {"player", buildPlayerBody},
             {"player sheets", buildPlayerSheets},
             {"status frame", buildStatusFrame},
             {"sounds", buildSynthSounds},
             {"bullet sheets", buildBulletSheets},
             {"enemy bodies", buildEnemyBodies},
             {"enemy sheets", buildEnemySheets},
             {"laser sheets", buildLaserSheets},
             {"enemy scripts", buildEnemyScripts},
             {"item sheets", buildItemSheets},
             {"gimmick sheet", buildGimmickSheet},
             {"item tables", buildItemTables},
             {"gimmick scripts", buildGimmickScripts},
             {"talks", buildDialogues},
             {"talk sheets", buildTalkSheets},
         }},
        {"4",
         {
             {"tool backgrounds", buildConfigBackgrounds},
             {"tool panel", buildConfigPanel},
             {"tool blossom", buildConfigEffect},
             {"tool font", buildConfigFont},
         }},
    };
    // A reference to the one table: callers may hold on to it, but they cannot alter it.
    return plans;
}
