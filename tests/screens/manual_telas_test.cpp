// The manual's window: reached from the start menu, the "Opções" menu and F1 on the main screen;
// its contents, pictures, links and search.
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "newgame/screens/menu_inicial.h"
#include "principal_apoio.h"
#include "ui/partes/manual_tela.h"

using namespace tarvello;
using namespace tarvello::teste;

namespace {

TelaManual* manualaberto() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<TelaManual*>(w); t && t->isVisible()) return t;
    return nullptr;
}

void fechamanual() {
    if (TelaManual* t = manualaberto()) t->close();
    QApplication::processEvents();
}

// The heading that holds the text cursor after a jump.
QString tituloatual(TelaManual* t) {
    return t->findChild<QTextBrowser*>("texto")->textCursor().block().text();
}

}  // namespace

TEST(TelaManual, SumarioFigurasLinksEBusca) {
    TelaManual t;
    t.show();
    EXPECT_EQ(t.windowTitle(), "Manual do jogo");
    auto* sumario = t.findChild<QTreeWidget*>("sumario");
    auto* texto = t.findChild<QTextBrowser*>("texto");
    ASSERT_NE(sumario, nullptr);
    ASSERT_NE(texto, nullptr);

    // The contents list every chapter a new player needs, and a click goes to it.
    QStringList capitulos;
    for (int i = 0; i < sumario->topLevelItemCount(); ++i)
        capitulos << sumario->topLevelItem(i)->text(0);
    for (const char* c :
         {"Primeiros passos", "A escalação", "Energia e rodízio", "O dia de jogo",
          "O dinheiro do clube", "O mercado de jogadores", "As competições",
          "A carreira do técnico", "Salvar o jogo e opções", "O editor de equipes"}) {
        const int i = capitulos.indexOf(c);
        ASSERT_GE(i, 0) << c;
        emit sumario->itemClicked(sumario->topLevelItem(i), 0);
        EXPECT_EQ(tituloatual(&t), c);
    }

    // Every picture of the manual is found inside the program.
    int figuras = 0;
    for (QTextBlock b = texto->document()->begin(); b.isValid(); b = b.next())
        for (auto f = b.begin(); !f.atEnd(); ++f) {
            const QTextCharFormat fmt = f.fragment().charFormat();
            if (!fmt.isImageFormat()) continue;
            ++figuras;
            const QString nome = fmt.toImageFormat().name();
            const QVariant r = texto->loadResource(
                QTextDocument::ImageResource, texto->document()->baseUrl().resolved(QUrl(nome)));
            EXPECT_FALSE(r.toByteArray().isEmpty()) << nome.toStdString();
        }
    EXPECT_GE(figuras, 6);

    // The manual's own links lead to its headings.
    emit texto->anchorClicked(QUrl("#o-mercado-de-jogadores"));
    EXPECT_EQ(tituloatual(&t), "O mercado de jogadores");
    EXPECT_FALSE(t.vaiparatitulo("Capítulo que não existe"));

    const struct {
        const char* palavra;
        bool achada;
    } buscas[] = {{"Salvar escalação", true},
                  {"empréstimo bancário", true},
                  {"rodízio", true},
                  {"xilofone quântico", false}};
    for (const auto& b : buscas) {
        EXPECT_EQ(t.busca(b.palavra), b.achada) << b.palavra;
        if (b.achada) {
            EXPECT_EQ(texto->textCursor().selectedText().toLower(), QString(b.palavra).toLower());
        }
    }
    // Searching again moves on, and comes round to the top after the last one.
    ASSERT_TRUE(t.busca("energia"));
    const int primeira = texto->textCursor().position();
    ASSERT_TRUE(t.busca("energia"));
    EXPECT_GT(texto->textCursor().position(), primeira);
    for (int i = 0; i < 200 && texto->textCursor().position() != primeira; ++i) t.busca("energia");
    EXPECT_EQ(texto->textCursor().position(), primeira);
}

TEST(TelaManual, AbertoPeloMenuInicialPeloMenuOpcoesEPorF1) {
    fechamanual();
    MenuInicial menu;
    menu.show();
    menu.findChild<QPushButton*>("manual")->click();
    TelaManual* aberto = manualaberto();
    ASSERT_NE(aberto, nullptr);
    // Asked again, the same window comes forward.
    menu.findChild<QPushButton*>("manual")->click();
    EXPECT_EQ(manualaberto(), aberto);
    fechamanual();

    auto m = mundohumano();
    TelaPrincipal p(*m);
    p.show();
    QAction* entrada = nullptr;
    for (QAction* a : p.menuBar()->actions())
        if (a->text() == "Opções" && a->menu())
            for (QAction* b : a->menu()->actions())
                if (b->text() == "Manual do jogo") entrada = b;
    ASSERT_NE(entrada, nullptr);
    EXPECT_EQ(entrada->shortcut(), QKeySequence(Qt::Key_F1));
    entrada->trigger();
    EXPECT_NE(manualaberto(), nullptr);
    fechamanual();
    QApplication::setActiveWindow(&p);
    QTest::keyClick(&p, Qt::Key_F1);
    EXPECT_NE(manualaberto(), nullptr);
    fechamanual();
}

// The manual's key table says what each key of the main screen opens; the key opens it (F1 is
// checked above). F2, F3 and F7 ask the game's controller, which saves, opens the options or
// the inbox: the request is what the main screen does.
TEST(TelaManual, TeclasDaTelaPrincipalAbremOQueOManualDiz) {
    QFile arquivo(":/docs/manual.md");
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QString manual = QString::fromUtf8(arquivo.readAll());
    struct Tecla {
        Qt::Key tecla;
        const char* nome;
        const char* diz;   // the manual's table cell
        const char* tela;  // the window the key opens
        const char* menu;  // the entry of a drop-down menu that shows the key beside it
    };
    const Tecla teclas[] = {
        {Qt::Key_F2, "F2", "salvar o jogo", "salvarjogo", "Salvar jogo"},
        {Qt::Key_F3, "F3", "opções", "abreopcoes", "Opções"},
        {Qt::Key_F4, "F4", "calendário do seu clube", "TForm18", "Jogos do seu time"},
        {Qt::Key_F5, "F5", "classificação", "TForm36", nullptr},
        {Qt::Key_F6, "F6", "estádio", "TForm8", nullptr},
        {Qt::Key_F7, "F7", "notícias", "abrenoticias", nullptr},
        {Qt::Key_F8, "F8", "todos os times", "clubes", nullptr},
        {Qt::Key_F9, "F9", "amistosos", "TForm81", "Jogos Amistosos"},
    };
    auto m = mundohumano();
    TelaPrincipal p(*m);
    p.show();
    QStringList vistas;
    QObject::connect(&p, &TelaPrincipal::salvarjogo, [&] { vistas << "salvarjogo"; });
    QObject::connect(&p, &TelaPrincipal::abreopcoes, [&] { vistas << "abreopcoes"; });
    QObject::connect(&p, &TelaPrincipal::abrenoticias, [&] { vistas << "abrenoticias"; });
    for (const Tecla& t : teclas) {
        EXPECT_TRUE(manual.contains(QString("| %1 | %2 |").arg(t.nome, QString::fromUtf8(t.diz))))
            << t.nome;
        if (t.menu) {
            QAction* entrada = nullptr;
            for (QMenu* menu : p.menuBar()->findChildren<QMenu*>())
                for (QAction* a : menu->actions())
                    if (a->text() == QString::fromUtf8(t.menu)) entrada = a;
            ASSERT_NE(entrada, nullptr) << t.menu;
            EXPECT_EQ(entrada->shortcut(), QKeySequence(t.tecla)) << t.menu;
        }
        QApplication::setActiveWindow(&p);
        vistas.clear();
        // Modal windows are recorded and closed as they open; the others right after the key.
        QTimer fecha;
        QObject::connect(&fecha, &QTimer::timeout, [&] {
            if (QWidget* w = QApplication::activeModalWidget(); w && w != &p) {
                vistas << w->objectName();
                w->close();
            }
        });
        fecha.start(5);
        QTest::keyClick(&p, t.tecla);
        QTest::qWait(200);  // a button's shortcut clicks it after a short animation
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &p && w->isVisible()) {
                vistas << w->objectName();
                w->close();
            }
        fecha.stop();
        EXPECT_TRUE(vistas.contains(t.tela)) << t.nome << ": " << vistas.join(",").toStdString();
    }
}
