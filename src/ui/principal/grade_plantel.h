#pragma once
#include <QTableWidget>
#include <string_view>

namespace tarvello {

struct Mundo;
struct TPlantel;

// The squad grid of the main screen: one row a player of the squad list, in its order, with
// the line-up status, condition, position, role, strength, energy, pay, value, goals, skills,
// age and morale. It only shows; the main screen decides what a click does.
class GradePlantel : public QTableWidget {
    Q_OBJECT
public:
    GradePlantel(const Mundo& mundo, const TPlantel& plantel, QWidget* pai);

    // Grid column of a key ("status", "nome", "nxstatus", ...), -1 when unknown.
    static int coluna(std::string_view chave);
    // Every row again, from the squad list.
    void preenche();
    // One row again (after its player changed).
    void preenchelinha(int linha);
    // Type and sizes for the window's scale (`escala` 1 at the designed 800 points).
    void ajusta(const QFont& fonte, double escala);

private:
    const Mundo* mundo_;
    const TPlantel* plantel_;
};

}  // namespace tarvello
