// The content families and the archives they fill. Each family is one source file that knows
// the layout the game reads (cell sizes, positions, counts) and writes its files through the
// build context; adding a family to an archive is one line in archivePlans().
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "tools/contentgen/build_context.h"

struct ContentFamily {
    const char* name;
    int (*build)(BuildContext& context); // 0 on success, 1 after reporting on stderr
};

struct ArchivePlan {
    const char* number; // "1" → data/1.bzo with entries "1/…", sources in content/1/
    std::vector<ContentFamily> families;
};

// Every archive the generator makes, in the order it makes them.
const std::vector<ArchivePlan>& archivePlans();

// data/1.bzo, the system archive.
int buildSystemFont(BuildContext& context); // 1/systemfont.ehf
int buildChangeBg(BuildContext& context); // 1/changebg.ehf
int buildChangeDoor(BuildContext& context); // 1/changedoor.ehf
int buildChangeWait(BuildContext& context); // 1/changejustamoment.foi
int buildEffectSheet(BuildContext& context); // 1/effect.ehf
int buildLoadIcons(BuildContext& context); // 1/load1.ehf
int buildLoadSnake(BuildContext& context); // 1/load2.ehf
int buildOpening(BuildContext& context); // 1/openingbg.foi, 1/openingtool.ehf
// Any archive: every content/<n>/<name>.synth becomes the clip block <n>/<name>.
int buildSynthSounds(BuildContext& context);

// data/2.bzo, the game archive.
int buildPlayerBody(BuildContext& context); // 2/action/player/player.gif
int buildPlayerSheets(BuildContext& context); // 2/action/player/playertool.gif, playerbullet.gif, playereffect.gif
int buildStatusFrame(BuildContext& context); // 2/action/flame/flame00.gif, flame01.gif, flametool.gif, flameeffect.gif
int buildBulletSheets(BuildContext& context); // 2/action/bullet/bullet.gif, bulleteffect.gif
int buildEnemyBodies(BuildContext& context); // 2/action/enemy/enemy.gif
int buildEnemySheets(BuildContext& context); // 2/action/enemy/enemytool.gif, enemyeffect.gif, enemybullet.gif
int buildLaserSheets(BuildContext& context); // 2/action/lazar/lazar.gif, lazareffect.gif
// Every content/stages/<letter>/enemies*.txt: 2/action/enemy/e<stage><difficulty>.txt.
int buildEnemyScripts(BuildContext& context);
int buildItemSheets(BuildContext& context); // 2/action/item/item.gif, itemrare.gif, itemeffect.gif
int buildGimmickSheet(BuildContext& context); // 2/action/gimmick/gimmick0.gif
// Every stage: content/stages/<letter>/items.txt and gimmicks.txt (empty files where missing):
// 2/action/item/ir<letter>.txt and 2/action/gimmick/g0<letter>.txt.
int buildItemTables(BuildContext& context);
int buildGimmickScripts(BuildContext& context);
int buildTalkFont(BuildContext& context); // 2/action/subscene/talkfont.gif
// Every stage: content/stages/<letter>/talk.txt and talk_triggers.txt (empty files where missing):
// 2/action/subscene/t<letter>.txt and ts<letter>.txt.
int buildDialogues(BuildContext& context);
// 2/action/subscene/talkwindow.gif, talkeffectname.gif, talkeffectdead.gif
int buildTalkSheets(BuildContext& context);
// 2/action/boss/bossNNN/bossNNN.gif for the ten boss modules, and their tool, bullet and effect sheets.
int buildBossBodies(BuildContext& context);
int buildBossSheets(BuildContext& context);
int buildTitleBackground(BuildContext& context); // 2/titlebg.jpg
int buildTitleSheet(BuildContext& context); // 2/titletool.gif (menu labels, cursor, floating tiles)
// Every content/stages/<letter>/ with tiles.txt and map.txt: 2/action/stage/s<letter>.map, h<letter>.txt.
int buildStageGround(BuildContext& context);
int buildStageTitlePictures(BuildContext& context); // 2/action/subscene/stagetitle.gif
int buildStageTitleSheet(BuildContext& context);    // 2/action/subscene/stagetitletool.gif
int buildReplayFont(BuildContext& context);         // 2/replayfont.gif
int buildPauseSheets(BuildContext& context); // 2/action/subscene/pausetool.gif, gameovertool.gif
int buildStageClearSheet(BuildContext& context); // 2/action/subscene/stagecleartool.gif
int buildRankingPictures(BuildContext& context); // 2/rankingbg.gif, rankingfont.gif, rankingtool.gif
int buildReplayTool(BuildContext& context); // 2/replaytool.gif
int buildOptionPictures(BuildContext& context); // 2/optionbg.gif, 2/optiontool.gif
// 2/musicroomtool.gif, 2/dataroombg.gif, 2/dataroomfont.gif, 2/dataroomtool.gif
int buildRoomPictures(BuildContext& context);
int buildEndingPictures(BuildContext& context); // 2/endingbg.jpg, 2/endingmap.map
int buildTutorialTiles(BuildContext& context); // 2/action/stage/ct.gif, placed by content/stages/t/tiles.txt
int buildStage0Tiles(BuildContext& context); // 2/action/stage/c0.gif, placed by content/stages/0/tiles.txt
int buildStage1Tiles(BuildContext& context); // 2/action/stage/c1.gif, placed by content/stages/1/tiles.txt
int buildStage2Tiles(BuildContext& context); // 2/action/stage/c2.gif, placed by content/stages/2/tiles.txt
int buildStage3Tiles(BuildContext& context); // 2/action/stage/c3.gif, placed by content/stages/3/tiles.txt
int buildStage4Tiles(BuildContext& context); // 2/action/stage/c4.gif, placed by content/stages/4/tiles.txt
int buildStage5Tiles(BuildContext& context); // 2/action/stage/c5.gif, placed by content/stages/5/tiles.txt
int buildStage6Tiles(BuildContext& context); // 2/action/stage/c6.gif, placed by content/stages/6/tiles.txt
int buildStage7Tiles(BuildContext& context); // 2/action/stage/c7.gif, placed by content/stages/7/tiles.txt
int buildStage8Tiles(BuildContext& context); // 2/action/stage/c8.gif, placed by content/stages/8/tiles.txt
struct StageTileTable;
// Reads content/stages/<letter>/tiles.txt. Returns 0, or 1 after reporting where it is wrong.
int stageTileTableLoad(BuildContext& context, const std::string& letter, StageTileTable* tiles);
// UTF-8 text (dialogue, captions) to glyph markup with the talk font's table (flags and mode as
// glyphEncode in graphics/glyph_table.h), appended to *out. A character the font lacks fails the
// build with the source's name, the line (counted from the start of text) and the character.
int encodeGlyphText(BuildContext& context, const std::string& source, std::string_view text, unsigned flags,
                    int* mode, std::string* out);

// data/4.bzo, the configuration tool's archive (PNG with alpha).
int buildConfigBackgrounds(BuildContext& context); // 4/back.png
int buildConfigPanel(BuildContext& context); // 4/tool.png
int buildConfigEffect(BuildContext& context); // 4/effect.png
int buildConfigFont(BuildContext& context); // 4/font00.png
