// The loading screen: background copy, bouncing icons and the steerable snake.
#include "graphics/loading_screen.h"

#include "graphics/blit_copy.h"
#include "graphics/transitions.h"
#include "graphics/transitions_draw.h"
#include "shell/game_random.h"

#include <algorithm>

// Start-up to shutdown.
Surface* loadIcons;
Surface* loadSnake;
Surface* loadBackground;

// Rebuilt by every loadingScreenStart.
ObjectList loadBouncerList;
ObjectList loadSnakeList;

static const PadBits arrowBits = PAD_UP | PAD_DOWN | PAD_LEFT | PAD_RIGHT;

int loadingScreenLoad() {
    if (presentationPictureLoad("1/load1.ehf", &loadIcons, 12 * 32, 32) != 0) return 1;
    if (presentationPictureLoad("1/load2.ehf", &loadSnake, 16 * (8 + 5) + 16, 32) != 0) return 1;
    return surfaceCreate(&loadBackground, 640, 480);
}

void loadingScreenRelease() {
    listFreeAll(&loadBouncerList);
    listFreeAll(&loadSnakeList);
    surfaceRelease(&loadIcons);
    surfaceRelease(&loadSnake);
    surfaceRelease(&loadBackground);
}

static void bouncersCreate() {
    for (int32_t i = 0; i < 12; i++) {
        LoadBouncer b{};
        b.x = gameRandomNext() & 511;
        b.y = gameRandomNext() & 255;
        int32_t right = gameRandomNext() % 5;
        int32_t left = gameRandomNext() % 5;
        b.vx = 3 + right - left;
        int32_t down = gameRandomNext() % 5;
        int32_t up = gameRandomNext() % 5;
        b.vy = down - up - 3;
        b.icon = i;
        listPushFront(&loadBouncerList, b);
    }
}

// Nine segments in a row heading left, the head at x 256; pushed head first, so the list runs
// from the tail to the head.
static void snakeCreate() {
    LoadSnakeSegment* leader = nullptr;
    for (int32_t i = 0; i < 9; i++) {
        LoadSnakeSegment s{};
        s.x = s.previousX = (256 + 32 * i) << 16;
        s.y = s.previousY = 256 << 16;
        s.segment = i;
        s.direction = PAD_LEFT;
        s.leader = leader;
        leader = listPushFront(&loadSnakeList, s);
    }
}

void loadingScreenStart(int kind, int waitPicture) {
    listFreeAll(&loadBouncerList);
    listFreeAll(&loadSnakeList);
    {
        SurfaceView background(loadBackground), source(waitPicture != 0 ? changeWait : backBuffer);
        if (background && source.holds(0, 0, 640, 480))
            blitOpaque(background.pixels, background.pitch, 0, 0, 640, 480, source.pixels, source.pitch, 0,
                       0);
    }
    if (kind == LoadingBouncers)
        bouncersCreate();
    else if (kind == LoadingSnake)
        snakeCreate();
}

// Only the first edge that is crossed turns the icon back, in the order left, top, right, bottom.
static void bouncerUpdate(LoadBouncer* b) {
    b->age += 1;
    b->x += b->vx;
    b->y += b->vy;
    if (b->age >= 200) return;
    if (b->x < 0) {
        b->x = 0;
        b->vx = -b->vx;
    } else if (b->y < 0) {
        b->y = 0;
        b->vy = -b->vy;
    } else if (b->x + 32 > 640) {
        b->x = 608;
        b->vx = -b->vx;
    } else if (b->y + 32 > 480) {
        b->y = 448;
        b->vy = -b->vy;
    }
}

// The head steps 32 pixels by the first arrow of its direction in the order up, down, left,
// right, and turns round once it has left the screen on that side.
static void headStep(LoadSnakeSegment* s) {
    const int32_t step = 32 << 16;
    if (s->direction & PAD_UP) {
        s->y -= step;
        if (s->y < 0) s->direction = PAD_DOWN;
    } else if (s->direction & PAD_DOWN) {
        s->y += step;
        if (s->y > (480 << 16)) s->direction = PAD_UP;
    } else if (s->direction & PAD_LEFT) {
        s->x -= step;
        if (s->x < 0) s->direction = PAD_RIGHT;
    } else if (s->direction & PAD_RIGHT) {
        s->x += step;
        if (s->x > (640 << 16)) s->direction = PAD_LEFT;
    }
    // A head steered away for minutes stops 16384 pixels out rather than overflow.
    const int32_t far = 16384 << 16;
    s->x = std::clamp(s->x, -far, far);
    s->y = std::clamp(s->y, -far, far);
}

// A held arrow sets the head's direction again every frame, overriding the turn at an edge.
static void snakeUpdate(LoadSnakeSegment* s) {
    if (s->leader == nullptr && (padHeld & arrowBits) != 0) s->direction = padHeld & arrowBits;
    if ((s->frame & 15) == 0) {
        if (s->leader != nullptr) {
            s->x = s->leader->previousX;
            s->y = s->leader->previousY;
        } else {
            headStep(s);
        }
    }
    s->previousX = s->x;
    s->previousY = s->y;
    s->frame += 1;
}

void loadingScreenUpdate() {
    for (ObjectNode* node = loadBouncerList.first(); node != nullptr;) {
        LoadBouncer* b = listPayload<LoadBouncer>(node);
        bouncerUpdate(b);
        node = b->age >= 300 ? listNodeUnlink(node) : node->next;
    }
    for (ObjectNode* node = loadSnakeList.first(); node != nullptr; node = node->next)
        snakeUpdate(listPayload<LoadSnakeSegment>(node));
}

// The head's two cells and the body's two strips alternate every four frames.
static void snakeDraw(uint16_t* dst, int32_t dstPitch, const SurfaceView& sheet, const LoadSnakeSegment* s) {
    int32_t x = s->x >> 16, y = s->y >> 16, phase = (s->frame >> 2) & 1;
    if (s->leader == nullptr) {
        blitKeyedCentred(dst, dstPitch, x, y, 32, 32, sheet.pixels, sheet.pitch, 32 * phase, 0);
        return;
    }
    blitKeyedCentred(dst, dstPitch, x, y + 12, 32, 8, sheet.pixels, sheet.pitch, 64, 8 * phase);
    int32_t letterX = 16 * (s->segment + 5);
    if (sheet.holds(letterX, 0, 16, 32))
        blitKeyedCentred(dst, dstPitch, x, y, 16, 32, sheet.pixels, sheet.pitch, letterX, 0);
}

void loadingScreenDraw(uint16_t* dst, int32_t dstPitch) {
    {
        SurfaceView background(loadBackground);
        if (background.holds(0, 0, 640, 480))
            blitOpaque(dst, dstPitch, 0, 0, 640, 480, background.pixels, background.pitch, 0, 0);
    }
    SurfaceView icons(loadIcons);
    for (ObjectNode* node = loadBouncerList.first(); node != nullptr; node = node->next) {
        const LoadBouncer* b = listPayload<LoadBouncer>(node);
        if (icons.holds(32 * b->icon, 0, 32, 32))
            blitKeyed(dst, dstPitch, b->x, b->y, 32, 32, icons.pixels, icons.pitch, 32 * b->icon, 0);
    }
    SurfaceView snake(loadSnake);
    if (!snake.holds(0, 0, 96, 32)) return;
    for (ObjectNode* node = loadSnakeList.first(); node != nullptr; node = node->next)
        snakeDraw(dst, dstPitch, snake, listPayload<LoadSnakeSegment>(node));
}
