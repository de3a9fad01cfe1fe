// The index a grid row carries in its hidden column, as every list window reads it back: a row
// or cell that is not there, or a text that is not a number, reads as no index.
#include <QTableWidget>
#include <gtest/gtest.h>

#include "ui/partes/grade.h"

using namespace tarvello;

TEST(GradeIndices, LinhaEIndice) {
    QTableWidget g(4, 2);
    const char* textos[] = {"7", "0", "x", nullptr};  // the last row has no cell at all
    for (int r = 0; r < 4; ++r)
        if (textos[r]) g.setItem(r, 1, new QTableWidgetItem(textos[r]));
    struct Caso {
        int entrada, esperado;
    };
    // Row -> index.
    for (const Caso c :
         {Caso{0, 7}, Caso{1, 0}, Caso{2, -1}, Caso{3, -1}, Caso{-1, -1}, Caso{4, -1}})
        EXPECT_EQ(indicedalinha(&g, c.entrada, 1), c.esperado) << c.entrada;
    EXPECT_EQ(indicedalinha(&g, 0, 0), -1);  // a column without cells
    // Index -> row; -1 (no index) never names a row, not even the rows without one.
    for (const Caso c : {Caso{7, 0}, Caso{0, 1}, Caso{5, -1}, Caso{-1, -1}})
        EXPECT_EQ(linhadoindice(&g, 1, c.entrada), c.esperado) << c.entrada;
}
