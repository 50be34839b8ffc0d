// Shared between the stage effect files: the hazard steps.
#pragma once
#include <cstdint>

void meteorSpawn();
void meteorMotion();
void meteorHits();
void meteorsDraw(uint16_t* bits, int32_t pitch);
void trapSpawn();
void trapMotion();
void trapHits();
void trapsDraw(uint16_t* bits, int32_t pitch);
