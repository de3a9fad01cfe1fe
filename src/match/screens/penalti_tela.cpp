/*
 * Builds the two penalty dialogs: the human club's, where a grid of candidates lets the coach pick
 * a kicker, and a computer club's, which only narrates a kick already decided. Both share a header
 * with the club's crest and name and a bold narration label. In the human dialog, selecting a row
 * enables "Bater"; `bate` calls the supplied `cobra` for that player, locks the grid, and
 * `proximafala` then shows each line of the result in turn on a single-shot timer, accepting the
 * dialog after the last. The computer dialog starts the same line-by-line loop from its
 * constructor.
 */
#include "match/screens/penalti_tela.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "match/escalacao.h"
#include "match/screens/sons_tela.h"
#include "match/sons.h"
#include "ui/partes/clube_tela.h"
#include "ui/partes/grade.h"
#include "model/mundo.h"
#include "model/tipos.h"
#include "ui/partes/tela.h"

namespace tarvello {

namespace {

// Base pause between narration lines in milliseconds, passed to `pausa` together with each
// dialog's `ritmo`.
constexpr int kPausaFala = 2000;

// Adds a row with the 48-pixel crest and the coloured club name to the dialog's layout; it returns
// the name label, which both callers here discard.
QLabel* cabecalho(QDialog* janela, QVBoxLayout* raiz, const Mundo& m, int time) {
    auto* topo = new QHBoxLayout;
    auto* escudo = new QLabel(janela);
    escudo->setObjectName("escudo");
    escudo->setPixmap(escudoclube(m, time, 48));
    auto* nome = new QLabel(nomeclube(m, time), janela);
    nome->setObjectName("clube");
    pintaclube(nome, m, time);
    topo->addWidget(escudo);
    topo->addWidget(nome, 1);
    raiz->addLayout(topo);
    return nome;
}

// Word-wrapped so a long line breaks inside the dialog; the minimum height keeps room for the text
// even while it is still empty.
QLabel* rotulonarracao(QDialog* janela) {
    auto* texto = new QLabel(janela);
    texto->setObjectName("narracao");
    texto->setWordWrap(true);
    texto->setMinimumHeight(48);
    QFont f = texto->font();
    f.setBold(true);
    texto->setFont(f);
    return texto;
}

// Slot 1..11 of the player in the club's lineup from `linhade`, or 0 when there is no lineup or
// the player is not among the eleven; it fills the "Nº" column.
int slotde(const Mundo& m, int time, int jogador) {
    if (const TEscalacao* r = linhade(m, time))
        for (int s = 1; s <= 11; ++s)
            if ((*r)[s] == jogador) return s;
    return 0;
}

}  // namespace

TelaCobrancaPenalti::TelaCobrancaPenalti(const Mundo& m, int time,
                                         const std::vector<int>& candidatos,
                                         std::function<TCobrancaPenalti(int)> cobra, double ritmo,
                                         QWidget* parent)
    : QDialog(parent),
      m_(m),
      time_(time),
      candidatos_(candidatos),
      cobra_(std::move(cobra)),
      ritmo_(ritmo) {
    setObjectName("TForm34");
    setWindowTitle(nomeclube(m, time));
    setModal(true);
    auto* raiz = new QVBoxLayout(this);
    cabecalho(this, raiz, m, time);
    // The list alone did not say why it opened.
    auto* aviso = rotulotitulo(this, "aviso");
    aviso->setText("Pênalti a favor! Escolha o jogador que vai bater.");
    raiz->addWidget(aviso);

    // Rows follow the order of `candidatos_`, so row r maps back to `candidatos_[r]` in
    // `selecionado`.
    grade_ = new QTableWidget(this);
    grade_->setObjectName("jogadores");
    preparagrade(grade_, {"P", "Jogador", "", "F", "Energia", "Nº", "Característ."});
    grade_->setRowCount(static_cast<int>(candidatos_.size()));
    for (int r = 0; r < static_cast<int>(candidatos_.size()); ++r) {
        const int id = candidatos_[static_cast<size_t>(r)];
        // An id outside the players vector leaves its row blank but still counted, so row indices
        // stay aligned with `candidatos_`.
        if (id <= 0 || id >= static_cast<int>(m.jogadores.size())) continue;
        const TJogador& j = m.jogadores[static_cast<size_t>(id)];
        const QString caracteristicas =
            qtexto(siglahabilidade(j.habilidade1)) + "/" + qtexto(siglahabilidade(j.habilidade2));
        const QStringList colunas = {QString(QChar(letraposicao(j.posicaooriginal))),
                                     qtexto(j.nome.utf8()),
                                     j.estrela ? QString::fromUtf8("★") : QString(),
                                     QString::number(j.forca),
                                     QString::number(j.energia) + "%",
                                     QString::number(slotde(m, time, id)),
                                     caracteristicas};
        for (int c = 0; c < colunas.size(); ++c)
            grade_->setItem(r, c, new QTableWidgetItem(colunas[c]));
    }
    pintalinhas(grade_);
    raiz->addWidget(grade_, 1);

    texto_ = rotulonarracao(this);
    raiz->addWidget(texto_);
    bater_ = new QPushButton("Bater", this);
    bater_->setObjectName("bater");
    // Enabled by the selection handler only while no kick has been taken and the selected row
    // holds an id above 0.
    bater_->setEnabled(false);
    raiz->addWidget(bater_, 0, Qt::AlignRight);

    relogio_ = new QTimer(this);
    // Single-shot: each `proximafala` re-arms it, so the next line appears one pause after the
    // current one.
    relogio_->setSingleShot(true);
    connect(relogio_, &QTimer::timeout, this, &TelaCobrancaPenalti::proximafala);
    connect(grade_, &QTableWidget::itemSelectionChanged, this,
            [this] { bater_->setEnabled(!cobrada_ && selecionado() > 0); });
    connect(bater_, &QPushButton::clicked, this, &TelaCobrancaPenalti::bate);
    resize(560, 420);
    escalatela(this);
    // The window grows until every player on the pitch shows: a kicker below the fold was
    // easy to miss. Then the grid may shrink again where the screen is short.
    grade_->setMinimumHeight(alturatodaslinhas(grade_));
    crescealtura(this);
    grade_->setMinimumHeight(0);
    cabenatela(this);
}

// Needs a selection as well as a current row: the current row can remain set after the selection
// is cleared.
int TelaCobrancaPenalti::selecionado() const {
    const int r = grade_->currentRow();
    if (!grade_->selectionModel()->hasSelection() || r < 0 ||
        r >= static_cast<int>(candidatos_.size()))
        return -1;
    return candidatos_[static_cast<size_t>(r)];
}

QString TelaCobrancaPenalti::narracao() const { return texto_->text(); }

// `cobrada_` is set before `cobra_` runs, the button is hidden and the grid disabled, so `cobra_`
// is called at most once per dialog; no selection or an empty function does nothing.
void TelaCobrancaPenalti::bate() {
    const int batedor = selecionado();
    if (cobrada_ || batedor <= 0 || !cobra_) return;
    cobrada_ = true;
    bater_->hide();
    grade_->setEnabled(false);
    cobranca_ = cobra_(batedor);
    // Restarts at the first line; the direct call shows it with no delay.
    fala_ = 0;
    proximafala();
}

// Each call shows the next line and re-arms the timer; the call after the last line accepts the
// dialog. With three lines: shown at once, after one pause, after two, and the dialog accepts
// after three. An empty list accepts on the first call.
void TelaCobrancaPenalti::proximafala() {
    if (fala_ >= cobranca_.falas.size()) {
        accept();
        return;
    }
    texto_->setText(qtexto(cobranca_.falas[fala_++]));
    // The last line tells the result: a goal sounds as it is told.
    if (fala_ == cobranca_.falas.size() && cobranca_.gol) tocasom(m_, Som::Gol);
    emit fala(texto_->text());
    relogio_->start(pausa(kPausaFala, ritmo_));
}

// The kick is copied in whole; there is no choice and no button, so the dialog only narrates it.
TelaPenaltiComputador::TelaPenaltiComputador(const Mundo& m, int time, const TCobrancaPenalti& c,
                                             double ritmo, QWidget* parent)
    : QDialog(parent), cobranca_(c), ritmo_(ritmo) {
    setObjectName("TForm54");
    setWindowTitle("Pênalti - " + nomeclube(m, time));
    setModal(true);
    auto* raiz = new QVBoxLayout(this);
    cabecalho(this, raiz, m, time);
    texto_ = rotulonarracao(this);
    raiz->addWidget(texto_, 1);
    relogio_ = new QTimer(this);
    relogio_->setSingleShot(true);
    connect(relogio_, &QTimer::timeout, this, &TelaPenaltiComputador::proximafala);
    resize(420, 160);
    escalatela(this);
    // The first line as soon as the window runs; a kick without lines just closes.
    relogio_->start(0);
}

QString TelaPenaltiComputador::narracao() const { return texto_->text(); }

// Same loop as the human dialog, without the goal sound.
void TelaPenaltiComputador::proximafala() {
    if (fala_ >= cobranca_.falas.size()) {
        accept();
        return;
    }
    texto_->setText(qtexto(cobranca_.falas[fala_++]));
    emit fala(texto_->text());
    relogio_->start(pausa(kPausaFala, ritmo_));
}

}  // namespace tarvello
