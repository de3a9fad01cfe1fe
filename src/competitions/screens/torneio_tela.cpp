/*
 * Shows the season's national-team tournament in a modal window: a row of group buttons, the
 * chosen group's standings and its six fixtures side by side, and the knock-out bracket in a
 * scroll area below. The constructor builds every widget, fills the bracket from confrontostorneio
 * and then shows group 0. mostragrupo rebuilds both tables from the world state each time a group
 * button is clicked. All data is read from the Mundo passed in, which is held by const reference
 * and so has to outlive the dialog. When competicao_ is 0 every button stays hidden and both
 * tables stay empty.
 */
#include "competitions/screens/torneio_tela.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "competitions/calendario.h"
#include "competitions/chaves.h"
#include "competitions/confrontos.h"
#include "competitions/tabela.h"
#include "competitions/torneio.h"
#include "model/mundo.h"
#include "ui/partes/chave_eliminatoria.h"
#include "ui/partes/clube_tela.h"
#include "ui/partes/escudos_tela.h"
#include "ui/partes/grade.h"
#include "ui/partes/tela.h"

namespace tarvello {

namespace {

// Caption and object-name suffix of a 0-based group: 0 gives "A" and 7 gives "H".
QString letra(int g) { return QString(QChar('A' + g)); }

}  // namespace

TelaTorneio::TelaTorneio(const Mundo& m, QWidget* parent)
    : QDialog(parent), m_(m), competicao_(torneiodatemporada(m)) {
    setObjectName("TForm78");
    setModal(true);
    const QString nome = QString::fromStdString(nomecompeticao(m, competicao_, -1));
    setWindowTitle(nome);
    auto* v = new QVBoxLayout(this);
    auto* titulo = rotulotitulo(this, "titulo");
    titulo->setText(nome + " " + QString::number(2007 + m.estado.temporada));
    v->addWidget(titulo);
    auto* botoes = new QHBoxLayout;
    // Group counts: 8 for the world cup, 3 for the Copa América and 4 for any other competition.
    // Buttons past that count are still created but hidden, as are all eight when competicao_ is
    // 0, so botoes_ always holds eight.
    const int grupos = competicao_ == kCopaMundo ? 8 : (competicao_ == kCopaAmerica ? 3 : 4);
    for (int g = 0; g < 8; ++g) {
        auto* b = new QPushButton(" " + letra(g) + " ", this);
        b->setObjectName("grupo" + letra(g));
        b->setCheckable(true);
        b->setVisible(competicao_ != 0 && g < grupos);
        // Each button captures its own index, and mostragrupo checks only the clicked one, so the
        // eight buttons behave as a radio group.
        connect(b, &QPushButton::clicked, this, [this, g] { mostragrupo(g); });
        botoes->addWidget(b);
        botoes_.push_back(b);
    }
    botoes->addStretch(1);
    v->addLayout(botoes);
    auto* grupo = new QHBoxLayout;
    tabela_ = new QTableWidget(this);
    tabela_->setObjectName("tabela");
    preparagrade(tabela_, {"", "Seleção", "PG", "J", "V", "E", "D", "GP", "GC", "SG"});
    jogos_ = new QTableWidget(this);
    jogos_->setObjectName("jogos");
    preparagrade(jogos_, {"Rodada", "Jogo", "Local"});
    // The names take the spare width: "SG" is no wider than the goal differences under it.
    esticacoluna(tabela_, 1);
    esticacoluna(jogos_, 1);
    grupo->addWidget(tabela_, 1);
    grupo->addWidget(jogos_, 1);
    v->addLayout(grupo);

    const bool copa = competicao_ == kCopaMundo;
    QStringList titulos = {"Quartas de Final", "Semi-final", "Final", "Decisão 3º lugar"};
    // Ties per knock-out round, one entry per title in titulos: four, two, one and one. The world
    // cup puts eight round-of-16 ties in front of them.
    std::vector<int> caixas = {4, 2, 1, 1};
    if (copa) {
        titulos.prepend("Oitavas de Final");
        caixas.insert(caixas.begin(), 8);
    }
    chave_ = new ChaveEliminatoria(m, caixas, titulos, nullptr);
    chave_->setObjectName("chave");
    v->addWidget(rolagemdachave(chave_, this), 1);
    auto* fechar = new QPushButton("Fechar", this);
    fechar->setObjectName("fechar");
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    v->addWidget(fechar);
    // The bracket is cleared and filled only here; mostragrupo never touches it.
    chave_->limpa();
    chave_->mostra(confrontostorneio(m));
    // Group 0 is shown before the resize and scaling, so jogos_ already holds its six rows when
    // the height below is measured at the scaled type.
    mostragrupo(0);
    resize(760, 540);
    escalatela(this);
    // The group's six matches show whole, at the type the window took; the bracket below takes
    // the rest of the height.
    const int altura = alturatodaslinhas(jogos_);
    // The standings get the same fixed height as the fixtures, so both lists line up and end on
    // the same line.
    tabela_->setFixedHeight(altura);
    jogos_->setFixedHeight(altura);
}

// Both tables are emptied before the range check, so competition 0 or a group outside 0..7 leaves
// them blank while grupo_ and the button states are still updated.
void TelaTorneio::mostragrupo(int grupo) {
    grupo_ = grupo;
    for (size_t b = 0; b < botoes_.size(); ++b)
        botoes_[b]->setChecked(static_cast<int>(b) == grupo);
    tabela_->setRowCount(0);
    jogos_->setRowCount(0);
    if (!competicao_ || grupo < 0 || grupo >= 8) return;
    const TTorneio& t = m_.estado.torneio;
    std::vector<int> membros;
    // Empty slots (-1) are dropped before ordering; ordenatabela then gives one line per club,
    // with its label for column 0 and its totals.
    for (int x : t.grupos[grupo])
        if (x >= 0) membros.push_back(x);
    const std::vector<TLinhaTabela> linhas = ordenatabela(m_, membros, competicao_);
    tabela_->setRowCount(static_cast<int>(linhas.size()));
    for (int r = 0; r < static_cast<int>(linhas.size()); ++r) {
        const TLinhaTabela& l = linhas[static_cast<size_t>(r)];
        const QString c[] = {QString::fromStdString(l.rotulo), nomeclube(m_, l.time),
                             QString::number(l.pontos),        QString::number(l.jogos),
                             QString::number(l.vitorias),      QString::number(l.empates),
                             QString::number(l.derrotas),      QString::number(l.golspro),
                             QString::number(l.golscontra),    QString::number(l.saldo)};
        for (int k = 0; k < 10; ++k) tabela_->setItem(r, k, new QTableWidgetItem(c[k]));
        // item(r, 1) exists here because all ten cells of the row were set just above.
        tabela_->item(r, 1)->setIcon(escudos_.icone(m_, l.time));
    }
    pintalinhas(tabela_);
    // Three rounds of two matches give the group's six fixtures. confronto4 maps the round, the
    // tournament's lado and the match number s to 1-based slots of the group, so a club is found
    // at grupos[grupo][slot - 1].
    for (int rodada = 1; rodada <= 3; ++rodada)
        for (int s = 1; s <= 2; ++s) {
            const TParConfronto par = confronto4(rodada, t.lado, s);
            const int a = t.grupos[grupo][par.mandante - 1], b = t.grupos[grupo][par.visitante - 1];
            QString placar = " x ";
            // The whole match list is scanned for a played group-stage match (chave < 0) with the
            // same home and away clubs. A 2 to 1 result shows " 2 x 1 " between the names, and an
            // unplayed fixture keeps " x ". The scan does not stop early, so the last matching
            // entry wins.
            for (const TPartida& p : m_.partidas)
                if (p.competicao == competicao_ && p.chave < 0 && p.mandante == a &&
                    p.visitante == b && p.jogado)
                    placar = QString(" %1 x %2 ").arg(p.golsmandante).arg(p.golsvisitante);
            const int r = jogos_->rowCount();
            jogos_->insertRow(r);
            jogos_->setItem(r, 0, new QTableWidgetItem(QString("%1ª").arg(rodada)));
            jogos_->setItem(r, 1,
                            new QTableWidgetItem(nomeclube(m_, a) + placar + nomeclube(m_, b)));
            jogos_->setItem(
                r, 2,
                new QTableWidgetItem(QString::fromStdString(cidadedojogo(m_, grupo, rodada, -1))));
        }
    pintalinhas(jogos_);
}

}  // namespace tarvello
