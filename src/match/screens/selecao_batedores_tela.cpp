/*
 * A modal dialog in which a club's coach moves players from a table of available ones into a
 * numbered kicking order. The constructor keeps only ids that fall inside the player list, builds
 * the layout and wires the buttons. move and automatico shift ids from disponiveis_ to the end of
 * batedores_, and after each change atualiza rebuilds both views from the two vectors and decides
 * which buttons are live. The dialog can only be accepted once disponiveis_ is empty, so the final
 * batedores_ holds every id the constructor kept.
 */
#include "match/screens/selecao_batedores_tela.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/partes/clube_tela.h"
#include "model/mundo.h"
#include "model/tipos.h"
#include "ui/partes/tela.h"

namespace tarvello {

TelaSelecaoBatedores::TelaSelecaoBatedores(const Mundo& m, int time,
                                           const std::vector<int>& disponiveis, QWidget* parent)
    : QDialog(parent), m_(m) {
    setObjectName("TForm37");
    setWindowTitle("Desempate por Pênaltis - Seleção dos batedores");
    setModal(true);
    // Ids of 0 or below and ids past the end of m.jogadores are dropped, so every lookup in
    // atualiza lands on a real player; duplicates are kept as given.
    for (int j : disponiveis)
        if (j > 0 && j < static_cast<int>(m.jogadores.size())) disponiveis_.push_back(j);

    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* escudo = new QLabel(this);
    escudo->setPixmap(escudoclube(m, time, 40));
    auto* nome = new QLabel(nomeclube(m, time), this);
    nome->setObjectName("clube");
    pintaclube(nome, m, time);
    topo->addWidget(escudo);
    topo->addWidget(nome, 1);
    raiz->addLayout(topo);

    auto* grade = new QGridLayout;
    raiz->addLayout(grade, 1);
    grade->addWidget(new QLabel("Jogadores disponíveis:", this), 0, 0);
    grade->addWidget(new QLabel("Batedores na ordem:", this), 0, 2);
    grade_ = new QTableWidget(this);
    grade_->setObjectName("disponiveis");
    // Five columns, filled by atualiza in this order: position letter, name, a star for star
    // players, force, and energy with a percent sign.
    preparagrade(grade_, {"P", "Jogador", "", "F", "Energia"});
    // The name takes what the short columns leave, so "Energia" always shows in full.
    esticacoluna(grade_, 1);
    grade_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grade->addWidget(grade_, 1, 0);
    // The available table gets three parts of the width to the order list's two; column 1 holds
    // only the buttons.
    grade->setColumnStretch(0, 3);
    grade->setColumnStretch(2, 2);
    auto* botoes = new QVBoxLayout;
    mover_ = new QPushButton(">>", this);
    mover_->setObjectName("mover");
    automatico_ = new QPushButton("Automático", this);
    automatico_->setObjectName("automatico");
    botoes->addStretch(1);
    botoes->addWidget(mover_);
    botoes->addWidget(automatico_);
    botoes->addStretch(1);
    grade->addLayout(botoes, 1, 1);
    ordem_ = new QListWidget(this);
    ordem_->setObjectName("ordem");
    grade->addWidget(ordem_, 1, 2);

    auto* baixo = new QHBoxLayout;
    // Says why "Próximo >>" waits: every player goes into the order first.
    aviso_ = new QLabel(this);
    aviso_->setObjectName("aviso");
    aviso_->setWordWrap(true);
    baixo->addWidget(aviso_, 1);
    proximo_ = new QPushButton("Próximo >>", this);
    proximo_->setObjectName("proximo");
    baixo->addWidget(proximo_);
    raiz->addLayout(baixo);

    connect(mover_, &QPushButton::clicked, this, &TelaSelecaoBatedores::move);
    connect(automatico_, &QPushButton::clicked, this, &TelaSelecaoBatedores::automatico);
    connect(proximo_, &QPushButton::clicked, this, [this] {
        // Repeats the rule atualiza applies to the button, so the dialog never closes while
        // players are still unordered.
        if (disponiveis_.empty()) accept();
    });
    resize(620, 420);
    escalatela(this);
    // The first pass fills the table and sets the buttons, so an empty input opens with only
    // "Próximo >>" enabled.
    atualiza();
}

// Table rows match disponiveis_ index for index, because atualiza builds one row per entry in
// order. Without a selection, or with a row outside the vector, nothing changes.
void TelaSelecaoBatedores::move() {
    const int r = grade_->currentRow();
    if (!grade_->selectionModel()->hasSelection() || r < 0 ||
        r >= static_cast<int>(disponiveis_.size()))
        return;
    batedores_.push_back(disponiveis_[static_cast<size_t>(r)]);
    // After the erase the row below slides into r; when r was the last row, say row 2 of three,
    // the reselection falls back to the new last row, 1.
    disponiveis_.erase(disponiveis_.begin() + r);
    atualiza();
    // The next player is ready to be moved at once.
    if (!disponiveis_.empty())
        grade_->selectRow(std::min(r, static_cast<int>(disponiveis_.size()) - 1));
}

// Takes from the back, so available [a, b, c] appends c, b, a after whatever order was already
// chosen.
void TelaSelecaoBatedores::automatico() {
    while (!disponiveis_.empty()) {
        batedores_.push_back(disponiveis_.back());
        disponiveis_.pop_back();
    }
    atualiza();
}

// Rebuilds both views from scratch after every change, so the widgets never drift from the two
// vectors; the order list numbers kickers from 1.
void TelaSelecaoBatedores::atualiza() {
    grade_->clearContents();
    grade_->setRowCount(static_cast<int>(disponiveis_.size()));
    for (int r = 0; r < static_cast<int>(disponiveis_.size()); ++r) {
        const TJogador& j = m_.jogadores[static_cast<size_t>(disponiveis_[static_cast<size_t>(r)])];
        const QStringList colunas = {QString(QChar(letraposicao(j.posicaooriginal))),
                                     qtexto(j.nome.utf8()),
                                     j.estrela ? QString::fromUtf8("★") : QString(),
                                     QString::number(j.forca), QString::number(j.energia) + "%"};
        for (int c = 0; c < colunas.size(); ++c)
            grade_->setItem(r, c, new QTableWidgetItem(colunas[c]));
    }
    pintalinhas(grade_);
    ordem_->clear();
    for (size_t k = 0; k < batedores_.size(); ++k)
        ordem_->addItem(QString::number(k + 1) + ". " + nomejogador(m_, batedores_[k]));
    mover_->setEnabled(!disponiveis_.empty());
    automatico_->setEnabled(!disponiveis_.empty());
    // Only one path is open at a time: moving while players remain, "Próximo >>" once none do.
    proximo_->setEnabled(disponiveis_.empty());
    const int faltam = static_cast<int>(disponiveis_.size());
    // Empty once everything is ordered; otherwise a singular or plural warning carrying the count.
    aviso_->setText(faltam == 0 ? QString()
                    : faltam == 1
                        ? "Falta ordenar 1 jogador: todos os jogadores entram na ordem de cobrança "
                          "(ou use \"Automático\")."
                        : QString("Faltam ordenar %1 jogadores: todos os jogadores entram na ordem "
                                  "de cobrança (ou use \"Automático\").")
                              .arg(faltam));
}

}  // namespace tarvello
