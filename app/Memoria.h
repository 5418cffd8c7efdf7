#pragma once
// Pictures of the table's size (megabytes each, more at a higher scale) are made afresh
// whenever a resize asks for another scale. Freed, they go back to the system: left to
// itself glibc raises its threshold for giving a large block a mapping of its own once the
// first such block is freed, and keeps the later ones in a heap that does not shrink.

void RestituisciImmaginiGrandi();
