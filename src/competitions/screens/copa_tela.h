#pragma once
// "TForm35": the national cup bracket of one league: the 31 ties from the first phase to the
// final, with both legs' scores and shoot-outs, and the champion once the cup is over.
#include <QDialog>
#include <vector>

#include "ui/partes/chave_eliminatoria.h"

class QComboBox;
class QLabel;

namespace tarvello {

struct Mundo;

class TelaCopa : public QDialog {
    Q_OBJECT
public:
    static constexpr int kCaixas = 31;

    // `liga` is the league shown first (a country selector offers the others).
    TelaCopa(const Mundo& m, int liga, QWidget* parent = nullptr);

    void mostraliga(int liga);
    int liga() const { return liga_; }

    // What box 1..31 shows: the two clubs' names and the result.
    QString nome(int caixa, int lado) const;
    QString resultado(int caixa) const;
    QString campeao() const;

private:
    void limpa();

    const Mundo& m_;
    int liga_ = -1;
    std::vector<int> ligas_;
    QComboBox* pais_ = nullptr;
    ChaveEliminatoria* chave_;
    QLabel* campeao_;
};

}  // namespace tarvello
