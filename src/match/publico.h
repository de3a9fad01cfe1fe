#pragma once
// The crowd of a club match in the four stadium sectors, and its gate.
#include <array>

namespace tarvello {

struct Mundo;

// Attendance of sectors 1..4 for a match of kind `tipo` (0..4 and 6) at the home club's
// stadium, or of a national-team tournament (7..9) at the host's; the club world cup has no
// crowd. `confederacao` is the continental group (1 or 2) of kinds 4 and 6.
std::array<int, 4> calculapublico(Mundo& m, int tipo, int mandante, int visitante,
                                  int confederacao);

// Σ attendance × the home club's ticket price of the sector.
int calcularenda(const Mundo& m, int mandante, const std::array<int, 4>& setores);

}  // namespace tarvello
