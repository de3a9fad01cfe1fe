#pragma once
// The grids the windows share: read-only rows with the game's alternating colours, columns that
// fit their contents, the human coaches' clubs standing out, and the index a row carries in a
// hidden column.
#include <QStringList>
#include <vector>

class QTableWidget;

namespace tarvello {

// A read-only grid of whole-row selection, without row numbers, whose columns fit their
// contents and whose last column takes the rest of the width.
void preparagrade(QTableWidget* grade, const QStringList& colunas);
// Column `coluna` (a name) takes the width the others leave, instead of the last column: a
// column of figures stays as wide as its figures. Call it again for a second such column.
void esticacoluna(QTableWidget* grade, int coluna);
// Rows alternate white and pale yellow.
void pintalinhas(QTableWidget* grade);
// The height the grid needs to show its header and every row without scrolling.
int alturatodaslinhas(const QTableWidget* grade);
// While the grid has no rows, `texto` shows in the middle of it (object name "gradevazia"), so
// that an empty list says why it is empty instead of looking broken.
void avisogradevazia(QTableWidget* grade, const QString& texto);
// The human coaches' clubs stand out in every table: bold, dark blue text.
void destacalinha(QTableWidget* grade, int linha);

// The index (a club, a player, a message, ...) that row `linha` carries as a whole number in
// column `coluna`; -1 when there is no such row or cell.
int indicedalinha(const QTableWidget* grade, int linha, int coluna);
// The row whose column `coluna` carries `indice`; -1 when none does.
int linhadoindice(const QTableWidget* grade, int coluna, int indice);

// While alive, the grid's columns keep their widths, so filling thousands of cells does not
// measure every column again after each one; on destruction the columns size as before.
class PreenchimentoGrade {
public:
    explicit PreenchimentoGrade(QTableWidget* grade);
    ~PreenchimentoGrade();
    PreenchimentoGrade(const PreenchimentoGrade&) = delete;
    PreenchimentoGrade& operator=(const PreenchimentoGrade&) = delete;

private:
    QTableWidget* grade_;
    std::vector<int> modos_;
};

}  // namespace tarvello
