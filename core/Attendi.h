#pragma once
// A pause that keeps the windows alive: paints, timers and clicks are handled while it
// runs, and the process sleeps in between. ms <= 0 returns at once without handling events.
void Attendi(int ms);
