#pragma once
// A knock-out bracket: one column a round, each box one tie (the two clubs on their colours and
// the result), each box spanning as many rows as the column's share of the first column's boxes
// so that a tie sits between the ties whose winners meet in it. The first column carries the
// clubs' crests. Single-match brackets add a line with the tie's number and city to each box, a
// text for each place not decided yet, a heading over each column and a column of their own
// for the third-place match.
#include <QStringList>
#include <QWidget>
#include <array>
#include <vector>

#include "model/confrontochave.h"
#include "ui/partes/escudos_tela.h"

class QLabel;
class QVBoxLayout;

namespace tarvello {

struct Mundo;

class ChaveEliminatoria : public QWidget {
    Q_OBJECT
public:
    // `colunas` rounds; the first has `primeira` boxes. Boxes are numbered from 1, column by
    // column, top to bottom ("caixa1", "resultado1", ...).
    ChaveEliminatoria(const Mundo& m, int colunas, int primeira, QWidget* pai = nullptr);
    // One column a count of boxes (each a power of two, the first the largest), with a heading
    // over each column when `titulos` is given.
    ChaveEliminatoria(const Mundo& m, std::vector<int> porcoluna, const QStringList& titulos,
                      QWidget* pai = nullptr);

    // Every box empty.
    void limpa();
    // Each tie in its box, with its result.
    void mostra(const std::vector<TConfrontoChave>& confrontos);
    // One club into one side (0 or 1) of box `caixa`, with its crest in the first column.
    void escreve(int caixa, int lado, int time);

    int caixas() const { return static_cast<int>(caixas_.size()); }
    // First box (1-based) of a column (0-based).
    int primeiracaixa(int coluna) const;
    // What box 1..caixas() shows: a club's name (lado 1 or 2) and the result.
    QString nome(int caixa, int lado) const;
    QString resultado(int caixa) const;
    // The line with the tie's number and city ("Jogo 1 (Viena)"), empty when there is none.
    QString local(int caixa) const;

private:
    struct Caixa {
        std::array<QLabel*, 2> nomes{};
        std::array<QLabel*, 2> escudos{};  // first column only
        QLabel* resultado = nullptr;
        QLabel* local = nullptr;
    };
    // Box of a tie of the list, 0 when the bracket has no box there.
    int caixade(const TConfrontoChave& t) const;

    const Mundo& m_;
    std::vector<int> porcoluna_;
    std::vector<Caixa> caixas_;
    CacheEscudos escudos_;
};

// The bracket in a scroll area of `pai`, so that long names widen it instead of being cut.
QWidget* rolagemdachave(ChaveEliminatoria* chave, QWidget* pai);

// Under a bracket screen's bracket: the champion's label (returned, empty) and the close button.
QLabel* rodapedachave(QWidget* tela, QVBoxLayout* raiz);

// A club's name on its colours in a bracket's label (a box's side, the champion); an empty grey
// place when the club is not known yet (-1).
void escreveclube(QLabel* rotulo, const Mundo& m, int time);

// The champion's label under a bracket: the club on its colours, hidden while there is none.
void mostracampeao(QLabel* rotulo, const Mundo& m, int time);

// Result text of a tie: leg 1 "hxa"; after leg 2 "-" and leg 2 seen from the leg-1 home club;
// after a shoot-out ";P:" and the two penalty counts, the leg-1 home club first.
QString textoconfronto(const Mundo& m, int ida);

}  // namespace tarvello
