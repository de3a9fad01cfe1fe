// The index a grid row carries in its hidden column, as every list window reads it back: a row
// or cell that is not there, or a text that is not a number, reads as no index.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTableWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "club/screens/transferencias_tela.h"
#include "principal_apoio.h"
#include "records/screens/artilheiros_tela.h"
#include "records/screens/campeoes_tela.h"
#include "season/screens/carreira_telas.h"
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

// A list window that has nothing to show yet says so in the middle of its grid, and the note
// goes once there is a row: the first season's history windows no longer open as bare grids.
TEST(GradeVazia, AvisoEnquantoNaoHaLinhas) {
    struct Caso {
        const char* nome;
        const char* aviso;
        std::function<QDialog*(Mundo&)> abre;
        std::function<void(Mundo&)> preenche;  // one row for the window; null when none is cheap
    } casos[] = {
        {"transferências", "Nenhuma transferência até agora.",
         [](Mundo& m) -> QDialog* { return new TelaTransferencias(m, -1); },
         [](Mundo& m) {
             m.transferencias.push_back({1, 1, 2, 3, 500000});
         }},
        {"contratações de técnicos", "Nenhum técnico foi contratado até agora.",
         [](Mundo& m) -> QDialog* { return new TelaContratacoes(m); },
         [](Mundo& m) {
             m.contratacoestecnicos.push_back({1, 1, 2});
         }},
        {"campeões", "Ainda não há campeões desta competição.",
         [](Mundo& m) -> QDialog* { return new TelaCampeoes(m); }, nullptr},
        {"artilheiros", "Ninguém marcou gol nesta competição ainda.",
         [](Mundo& m) -> QDialog* { return new TelaArtilheiros(m); }, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto m = teste::mundobrasileiro();
        std::unique_ptr<QDialog> t(c.abre(*m));
        t->show();
        QApplication::processEvents();
        auto* aviso = t->findChild<QLabel*>("gradevazia");
        ASSERT_NE(aviso, nullptr);
        EXPECT_EQ(aviso->text().toStdString(), c.aviso);
        EXPECT_TRUE(aviso->isVisible());
        if (!c.preenche) continue;
        c.preenche(*m);
        t.reset(c.abre(*m));
        t->show();
        QApplication::processEvents();
        EXPECT_FALSE(t->findChild<QLabel*>("gradevazia")->isVisible());
    }
    // The note follows the rows of a grid filled after it was set.
    QTableWidget g(0, 2);
    avisogradevazia(&g, "vazia");
    g.show();
    auto* aviso = g.findChild<QLabel*>("gradevazia");
    EXPECT_TRUE(aviso->isVisible());
    g.setRowCount(3);
    EXPECT_FALSE(aviso->isVisible());
    g.setRowCount(0);
    EXPECT_TRUE(aviso->isVisible());
}
