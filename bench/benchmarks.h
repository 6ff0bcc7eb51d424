// The groups of measurements. Each runs a game of its own.
#pragma once

class Scorecard;

// Without drawing.
void measureStepping(Scorecard& card);
void measureBattle(Scorecard& card);

// In an off-screen window.
void measureDrawing(Scorecard& card);
void measureHitches(Scorecard& card);
void measureDrift(Scorecard& card);

// What is heard, in real time.
void measureSound(Scorecard& card);

// The real program, on a virtual display.
void measureProgram(Scorecard& card);
