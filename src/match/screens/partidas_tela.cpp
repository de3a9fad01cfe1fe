/*
 * Shows the day's matches live, one group at a time. `proximo` asks `proximogrupo` for the next
 * group, `monta` lists its matches under division or group headings, and a single-shot timer
 * drives `tique`. `tique` plays one minute through `minuto`, plays the new events' sounds,
 * refreshes scores and latest events, and restarts the timer. At the end of a group,
 * `encerrapartidas` runs and `proximo` follows after a pause; when no group is left, `encerrado`
 * is emitted. Clicking a score or event cell, or pressing Enter or Space, opens the match dialog
 * with the clock paused, and F1–F5 change the pace.
 */
#include "match/screens/partidas_tela.h"

#include <algorithm>

#include <QCloseEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "club/financas.h"
#include "match/diajogo.h"
#include "match/interacao.h"
#include "match/screens/partida_tela.h"
#include "match/screens/sons_tela.h"
#include "match/sons.h"
#include "match/simulacao.h"
#include "match/textoeventos.h"
#include "model/mundo.h"
#include "ui/partes/tela.h"

namespace tarvello {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Column indices of the results table; `kColunas` comes last, so it equals the number of columns,
// 7.
enum Coluna {
    kMandante,
    kGolsMandante,
    kX,
    kGolsVisitante,
    kVisitante,
    kEvento,
    kPublico,
    kColunas
};

}  // namespace

TelaPartidas::TelaPartidas(Mundo& m, Interacao& ia, QWidget* parent)
    : QWidget(parent), m_(m), ia_(ia) {
    setObjectName("TForm46");
    setWindowTitle("Partidas");
    auto* v = new QVBoxLayout(this);
    titulo_ = rotulotitulo(this, "titulo");
    v->addWidget(titulo_);
    auto* relogio = new QHBoxLayout;
    tempo_ = rotulotitulo(this, "tempo");
    tempo_->setText("1º tempo");
    relogio->addWidget(tempo_);
    minuto_ = rotulotitulo(this, "minuto");
    relogio->addWidget(minuto_);
    relogio->addStretch(1);
    // League days with more than two divisions show the first and one other at a time.
    trocadivisao_ = new QPushButton(this);
    // The button stays hidden until `mostradivisoes` finds more than two divisions on a league
    // day.
    trocadivisao_->setObjectName("trocadivisao");
    trocadivisao_->setFocusPolicy(Qt::NoFocus);
    trocadivisao_->hide();
    // Cycles the second visible division from 2 up to the last listed and back to 2. With
    // divisions 1–4, for example, the sequence is 2, 3, 4, 2. An empty list makes the last one 2.
    connect(trocadivisao_, &QPushButton::clicked, this, [this] {
        const int ultima = divisoes_.empty() ? 2 : divisoes_.back();
        segunda_ = segunda_ >= ultima ? 2 : segunda_ + 1;
        mostradivisoes();
    });
    relogio->addWidget(trocadivisao_);
    v->addLayout(relogio);
    jogos_ = new QTableWidget(0, kColunas, this);
    jogos_->setObjectName("jogos");
    jogos_->setHorizontalHeaderLabels({"Mandante", "", "", "", "Visitante", "", "Público"});
    jogos_->verticalHeader()->setVisible(false);
    jogos_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    jogos_->setSelectionMode(QAbstractItemView::NoSelection);
    jogos_->setFocusPolicy(Qt::NoFocus);
    jogos_->setIconSize(QSize(16, 16));
    // The clubs' columns are as wide as the day's longest name, the attendance as its figures
    // (set once the day's matches are listed); the latest event takes the rest, so that a
    // substitution's two names read whole.
    jogos_->horizontalHeader()->setSectionResizeMode(kMandante, QHeaderView::Fixed);
    jogos_->horizontalHeader()->setSectionResizeMode(kVisitante, QHeaderView::Fixed);
    jogos_->horizontalHeader()->setSectionResizeMode(kEvento, QHeaderView::Stretch);
    // The two goal columns and the "X" column get a fixed width of 28 pixels.
    for (int c : {kGolsMandante, kX, kGolsVisitante}) jogos_->setColumnWidth(c, 28);
    // Only the goal, "X" and event cells respond; club and attendance cells do nothing. The row
    // maps back to a match through `linhadojogo_`, whose index plus one is the match number, so
    // heading rows match nothing.
    connect(jogos_, &QTableWidget::cellClicked, this, [this](int r, int c) {
        if (c < kGolsMandante || c > kGolsVisitante) {
            if (c != kEvento) return;
        }
        for (size_t s = 0; s < linhadojogo_.size(); ++s)
            if (linhadojogo_[s] == r) abrepartida(static_cast<int>(s) + 1);
    });
    v->addWidget(jogos_, 1);
    // Single-shot, so each tick restarts it. Not restarting it, or stopping it, pauses the day
    // cleanly.
    relogio_.setSingleShot(true);
    connect(&relogio_, &QTimer::timeout, this, &TelaPartidas::tique);
    resize(800, 600);
    aplicafundo(this, "img/f01.bmp");
    escalatela(this);
}

// Milliseconds between ticks: the human pace when the day has human slots, the computer pace
// otherwise. A value of 0 or less falls back to 600.
int TelaPartidas::intervalo() const {
    const int i =
        m_.diajogo.slotshumanos.empty() ? m_.estado.intervalocomputador : m_.estado.intervalohumano;
    return i > 0 ? i : 600;
}

void TelaPartidas::inicia() { proximo(); }

// `terminou_` is cleared only when a new group starts, so the previous group's end still blocks
// match dialogs during the pause.
void TelaPartidas::proximo() {
    if (proximogrupo(m_, ia_)) {
        terminou_ = false;
        monta();
        relogio_.start(intervalo());
        return;
    }
    emit encerrado();
}

// The panel a match belongs to on screen: the division on league days, the group on state days
// (the final has one panel of its own); 0 when the day has a single panel.
int TelaPartidas::painel(const TJogos& g) const {
    // Matches whose home side is negative, and days of any other type, all go to panel 0, which
    // gets no heading.
    if (m_.controledia.tipo == kLiga) return g.divisao;
    if (m_.controledia.tipo == kEstadual && g.mandante >= 0) {
        // From state phase 6 on, every match shares one panel.
        if (m_.estado.faseestadual >= 6) return 0;
        return m_.times[static_cast<size_t>(g.mandante)].grupoestadual;
    }
    return 0;
}

// Rebuilds the table for the current group. It resets the event cut-off, the division list and the
// second shown division to 2.
void TelaPartidas::monta() {
    const TControleDia& c = m_.controledia;
    // An out-of-range group index becomes -1 before it is passed to `titulogrupo`.
    const int grupo = c.grupo >= 0 && c.grupo < static_cast<int>(c.grupos.size())
                          ? c.grupos[static_cast<size_t>(c.grupo)]
                          : -1;
    titulo_->setText(q(titulogrupo(m_, c.tipo, grupo)));
    tempo_->setText("1º tempo");
    minuto_->clear();
    eventosetapa_ = 0;
    jogos_->setRowCount(0);
    linhadojogo_.clear();
    divisoes_.clear();
    segunda_ = 2;
    int atual = -1;
    for (const TJogos& g : m_.diajogo.jogos) {
        // One panel per division (league) or group (state championship), each under its heading.
        const int p = painel(g);
        // A heading is inserted whenever the panel differs from the previous match's, so a panel
        // that reappears after another gets a second heading. Panel 0 adds no heading and leaves
        // `atual` unchanged.
        if (p > 0 && p != atual) {
            atual = p;
            if (c.tipo == kLiga) divisoes_.push_back(p);
            const int l = jogos_->rowCount();
            jogos_->insertRow(l);
            auto* cab = new QTableWidgetItem(c.tipo == kLiga ? QString("%1ª divisão").arg(p)
                                                             : QString("Grupo %1").arg(p));
            QFont f = cab->font();
            f.setBold(true);
            cab->setFont(f);
            cab->setBackground(QColor(220, 228, 240));
            // The panel number rides in the heading's user data, and the full-row span marks the
            // row as a heading; `mostradivisoes` relies on both.
            cab->setData(Qt::UserRole, p);
            jogos_->setItem(l, 0, cab);
            jogos_->setSpan(l, 0, 1, kColunas);
        }
        const int l = jogos_->rowCount();
        jogos_->insertRow(l);
        // `linhadojogo_[s]` is the table row of match `s + 1`, which skips the heading rows in
        // between.
        linhadojogo_.push_back(l);
        jogos_->setItem(
            l, kMandante,
            new QTableWidgetItem(escudos_.icone(m_, g.mandante),
                                 q(m_.times[static_cast<size_t>(g.mandante)].nome.utf8())));
        jogos_->setItem(l, kX, new QTableWidgetItem("X"));
        jogos_->setItem(
            l, kVisitante,
            new QTableWidgetItem(escudos_.icone(m_, g.visitante),
                                 q(m_.times[static_cast<size_t>(g.visitante)].nome.utf8())));
        jogos_->setItem(l, kPublico,
                        new QTableWidgetItem(QString::fromStdString(formatadinheiro(g.publico))));
        jogos_->item(l, kMandante)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        jogos_->item(l, kX)->setTextAlignment(Qt::AlignCenter);
    }
    mostradivisoes();
    atualiza();  // the human clubs' lines in bold, which the widths below allow for
    // Every line counts, not only those the grid shows yet (which is all the grid's own
    // measure takes).
    for (int c : {kMandante, kVisitante, kPublico}) {
        // Each column gets the larger of its header hint and every line's text width, measured in
        // that item's own font, plus the icon width and 16 pixels. For example, a 120-pixel name
        // becomes 152.
        int largura = jogos_->horizontalHeader()->sectionSizeHint(c);
        for (int l : linhadojogo_)
            if (const QTableWidgetItem* i = jogos_->item(l, c))
                largura = std::max(
                    largura,
                    QFontMetrics(i->font().resolve(jogos_->font())).horizontalAdvance(i->text()) +
                        jogos_->iconSize().width() + 16);
        jogos_->setColumnWidth(c, largura);
    }
}

void TelaPartidas::mostradivisoes() {
    // Switching applies only on league days with more than two divisions. Then division 1 and
    // `segunda_` stay visible, each with its heading, and every other row is hidden, including any
    // rows before the first heading.
    const bool troca = m_.controledia.tipo == kLiga && divisoes_.size() > 2;
    trocadivisao_->setVisible(troca);
    int divisao = 0;
    for (int l = 0; l < jogos_->rowCount(); ++l) {
        if (jogos_->columnSpan(l, 0) > 1) divisao = jogos_->item(l, 0)->data(Qt::UserRole).toInt();
        jogos_->setRowHidden(l, troca && divisao != 1 && divisao != segunda_);
    }
    if (troca) {
        // The button names the division its next click will show, following the same 2-to-last
        // cycle.
        const int proxima = segunda_ >= divisoes_.back() ? 2 : segunda_ + 1;
        trocadivisao_->setText(QString("Ver %1ª divisão").arg(proxima));
    }
}

void TelaPartidas::atualiza() {
    const auto& eventos = m_.diajogo.eventos;
    // Score cells are replaced on every refresh, and the loop stops at whichever of the row list
    // or the match list is shorter.
    for (size_t s = 0; s < linhadojogo_.size() && s < m_.diajogo.jogos.size(); ++s) {
        const TJogos& g = m_.diajogo.jogos[s];
        const int l = linhadojogo_[s];
        const int jogo = static_cast<int>(s) + 1;
        auto* gm = new QTableWidgetItem(QString::number(g.gols[0]));
        auto* gv = new QTableWidgetItem(QString::number(g.gols[1]));
        gm->setTextAlignment(Qt::AlignCenter);
        gv->setTextAlignment(Qt::AlignCenter);
        jogos_->setItem(l, kGolsMandante, gm);
        jogos_->setItem(l, kGolsVisitante, gv);
        // The latest event of this half, with its picture.
        const TEventoPartida* ultimo = nullptr;
        // Scans backward from the newest event down to `eventosetapa_`, so events from before the
        // current half are never shown. The first match found ends the scan.
        for (size_t e = eventos.size(); e > eventosetapa_ && !ultimo; --e)
            if (eventos[e - 1].partida == jogo) ultimo = &eventos[e - 1];
        auto* evento = new QTableWidgetItem(ultimo ? q(ultimoevento(m_, jogo)) : QString());
        if (ultimo) {
            evento->setIcon(iconeevento(ultimo->tipo));
            QFont f = evento->font();
            f.setBold(eventonegrito(m_, *ultimo, g.mandante));
            evento->setFont(f);
        }
        jogos_->setItem(l, kEvento, evento);
        // Rows of matches with a human club on either side get the highlight.
        const bool humano = m_.times[static_cast<size_t>(g.mandante)].humano ||
                            m_.times[static_cast<size_t>(g.visitante)].humano;
        if (humano) destacalinha(jogos_, l);
    }
}

void TelaPartidas::tique() {
    // At minute 50 of the first half, the cut-off moves to the current end of the event list. The
    // rows are then redrawn empty before `minuto` opens the half-time windows.
    if (m_.diajogo.tempo == 1 && m_.diajogo.minuto == 50) {
        // The last tick of the first half plays nothing (added time is at most two minutes) and
        // leads to the half-time windows: the event lines are cleared before they open.
        eventosetapa_ = m_.diajogo.eventos.size();
        atualiza();
        minuto_->setText("Intervalo");
    }
    // Only events added during this minute get sounds, starting from the count taken here. The
    // `min` keeps the start inside the list if it shrank.
    const size_t antes = m_.diajogo.eventos.size();
    const EstadoMinuto e = minuto(m_, ia_);
    for (Som s : sonsdoseventos(m_, std::min(antes, m_.diajogo.eventos.size()))) tocasom(m_, s);
    // A half-time reported by `minuto` also resets the cut-off, so the second half starts with
    // empty event cells.
    if (e == EstadoMinuto::Intervalo) eventosetapa_ = m_.diajogo.eventos.size();
    atualiza();
    if (e == EstadoMinuto::Fim) {
        tempo_->setText("Fim de jogo");
        minuto_->clear();
        terminou_ = true;
        encerrapartidas(m_, ia_);
        tocasom(m_, Som::FimJogo);
        // A single match decided on penalties changes the heading for the whole group.
        const bool penaltis = std::any_of(m_.diajogo.jogos.begin(), m_.diajogo.jogos.end(),
                                          [](const TJogos& g) { return g.decididopenaltis != 0; });
        if (penaltis) tempo_->setText("Desempate por Pênaltis");
        // The final scores (or the shoot-out notice, 3 seconds) stay before the next group.
        QTimer::singleShot(penaltis ? 3000 : std::min(1500, 10 * intervalo()), this,
                           &TelaPartidas::proximo);
        return;
    }
    tempo_->setText(m_.diajogo.tempo == 2 ? QString("2º tempo") : QString("1º tempo"));
    minuto_->setText(m_.diajogo.minuto > 0 ? q(rotulominuto(m_)) : QString());
    // Schedules the next minute, which re-reads the interval so that a pace change takes effect.
    relogio_.start(intervalo());
}

void TelaPartidas::abrepartida(int jogo) {
    // Ignored once the group has ended, or for a number outside the day's list.
    if (terminou_ || jogo < 1 || jogo > static_cast<int>(m_.diajogo.jogos.size())) return;
    const bool andando = relogio_.isActive();
    // The clock stops while the modal dialog is open and resumes only if it was running
    // beforehand.
    relogio_.stop();
    TelaPartida t(m_, jogo, false, this);
    t.exec();
    atualiza();
    if (andando) relogio_.start(intervalo());
}

void TelaPartidas::closeEvent(QCloseEvent* e) {
    // Closes coming from the window system are ignored, so the user cannot close the day midway;
    // closes made by the program go through.
    if (e->spontaneous()) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

void TelaPartidas::keyPressEvent(QKeyEvent* e) {
    // F1 is the slowest pace at 4000 ms per tick and F5 the fastest at 100 ms. Only the human pace
    // changes, so these keys matter only on days with human slots.
    static const std::pair<int, int> velocidades[] = {{Qt::Key_F1, 4000},
                                                      {Qt::Key_F2, 2500},
                                                      {Qt::Key_F3, 800},
                                                      {Qt::Key_F4, 600},
                                                      {Qt::Key_F5, 100}};
    for (const auto& [tecla, ms] : velocidades)
        if (e->key() == tecla) {
            m_.estado.intervalohumano = ms;
            // A running clock is restarted so the new pace applies from the next tick; a stopped
            // one stays stopped.
            if (relogio_.isActive()) relogio_.start(intervalo());
            return;
        }
    // Opens the match of the day's first human slot, using that value directly as the match
    // number.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space) &&
        !m_.diajogo.slotshumanos.empty()) {
        abrepartida(m_.diajogo.slotshumanos.front());
        return;
    }
    QWidget::keyPressEvent(e);
}

}  // namespace tarvello
