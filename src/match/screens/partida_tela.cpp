/*
 * Builds and refreshes the dialog for one match of the day, addressed throughout by its 1-based
 * number in the day's match list. The dialog has a scoreboard, a venue line, an optional first-leg
 * line and two side columns. Each side column has a coach and formation line, three tactic lists,
 * a line-up grid and a substitution button. The dialog also has half-time statistics and an event
 * list. `montalado` creates each side's widgets once and keeps them in arrays indexed by side
 * minus one. `atualiza` then refills them all from the world and runs after every change made
 * here: a substitution or an accepted position change. Tactic lists write to the club as soon as
 * their index changes.
 */
#include "match/screens/partida_tela.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include "club/financas.h"
#include "match/escalacao.h"
#include "match/eventos.h"
#include "match/screens/dialogos_partida.h"
#include "match/estatisticas.h"
#include "match/taticas.h"
#include "match/textoeventos.h"
#include "model/mundo.h"
#include "model/tipos.h"
#include "ui/partes/tela.h"

namespace tarvello {

namespace {

// Converts the UTF-8 text that `utf8()` yields into a QString.
QString q(const std::string& s) { return QString::fromStdString(s); }

// The row's slots as the grid lists them: the eleven, then the bench.
constexpr int kSlotsGrade[] = {11, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 19, 20, 21, 22, 23, 24, 25};

}  // namespace

// A small picture per kind of event so the list reads at a glance: a ball for goals, cards in
// their colours, a red cross for injuries, a green and a red arrow for substitutions, and for a
// missed penalty the ball struck through in red.
QIcon iconeevento(int tipo) {
    // A transparent 14x14 canvas, so only the drawn shapes show; any type outside the cases below
    // yields an empty, fully transparent icon.
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    switch (tipo) {
        case kEvGol:
        case kEvGolContra:
        case kEvGolPenalti:
        case kEvGolFalta:
            g.setPen(QPen(Qt::black, 1.2));
            // An own goal gets a grey ball instead of a white one, with the same black centre
            // spot.
            g.setBrush(tipo == kEvGolContra ? QColor(200, 200, 200) : Qt::white);
            g.drawEllipse(QRectF(1.5, 1.5, 11, 11));
            g.setBrush(Qt::black);
            g.drawEllipse(QRectF(5, 5, 4, 4));
            break;
        // The same ball as a goal, then a 2-pixel red diagonal from the bottom-left to the
        // top-right corner across it.
        case kEvPenaltiPerdido:
            g.setPen(QPen(Qt::black, 1.2));
            g.setBrush(Qt::white);
            g.drawEllipse(QRectF(1.5, 1.5, 11, 11));
            g.setBrush(Qt::black);
            g.drawEllipse(QRectF(5, 5, 4, 4));
            g.setPen(QPen(QColor(210, 20, 20), 2));
            g.drawLine(QPointF(1.5, 12.5), QPointF(12.5, 1.5));
            break;
        case kEvAmarelo: g.fillRect(QRect(3, 1, 8, 12), QColor(240, 200, 0)); break;
        case kEvVermelhoDireto:
        case kEvSegundoAmarelo: g.fillRect(QRect(3, 1, 8, 12), QColor(210, 20, 20)); break;
        // The cross is two overlapping red bars, 4 pixels wide, one upright and one across.
        case kEvContusao:
            g.fillRect(QRect(5, 1, 4, 12), QColor(210, 20, 20));
            g.fillRect(QRect(1, 5, 12, 4), QColor(210, 20, 20));
            break;
        // A green line drawn upward on the left and a red line drawn downward on the right, for
        // the player coming on and the one going off.
        case kEvSubstituicao:
            g.setPen(QPen(QColor(0, 150, 0), 2));
            g.drawLine(4, 12, 4, 2);
            g.setPen(QPen(QColor(210, 20, 20), 2));
            g.drawLine(10, 2, 10, 12);
            break;
        default: break;
    }
    return QIcon(p);
}

// With `intervalo` true, the minute label reads "Intervalo" and the statistics line is visible;
// otherwise the statistics stay hidden.
TelaPartida::TelaPartida(Mundo& m, int jogo, bool intervalo, QWidget* parent)
    : QDialog(parent), m_(m), jogo_(jogo), intervalo_(intervalo) {
    setObjectName("TForm16");
    // This reference is used only while building; later reads go back to `m_` so they see the
    // current match state.
    const TJogos& g = m.diajogo.jogos[static_cast<size_t>(jogo - 1)];
    setWindowTitle(q(m.times[static_cast<size_t>(g.mandante)].nome.utf8()) + " x " +
                   q(m.times[static_cast<size_t>(g.visitante)].nome.utf8()));
    auto* v = new QVBoxLayout(this);

    auto* topo = new QHBoxLayout;
    placar_ = new QLabel(this);
    placar_->setObjectName("placar");
    QFont f = placar_->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.6);
    placar_->setFont(f);
    minuto_ = new QLabel(this);
    minuto_->setObjectName("minuto");
    auto* arbitro = new QPushButton("Árbitro", this);
    arbitro->setObjectName("arbitro");
    // The referee is looked up again at click time and shown in its own modal dialog.
    connect(arbitro, &QPushButton::clicked, this, [this] {
        TelaArbitro a(m_.diajogo.jogos[static_cast<size_t>(jogo_ - 1)].arbitro, this);
        a.exec();
    });
    topo->addWidget(placar_, 1);
    topo->addWidget(minuto_);
    topo->addWidget(arbitro);
    v->addLayout(topo);

    auto* local = new QLabel(QString("%1 - Público: %2 - Renda: %3")
                                 .arg(q(g.estadio.utf8()))
                                 .arg(q(formatadinheiro(g.publico)))
                                 .arg(q(textodinheiro(g.renda))),
                             this);
    local->setObjectName("local");
    v->addWidget(local);
    // Second leg of a two-legged tie: the first leg's result.
    for (const TPartida& p : m.partidas)
        if (g.indicepartida >= 0 && p.jogado &&
            p.competicao == m.partidas[static_cast<size_t>(g.indicepartida)].competicao &&
            (p.competicao == kCopaNacional || p.competicao == kContinental1 ||
             p.competicao == kContinental2) &&
            p.mandante == g.visitante && p.visitante == g.mandante) {
            // This is reached only for a played match that meets several conditions. It is in the
            // same competition as this one, that competition is the national cup or either
            // continental one, and home and away are swapped. A match with a negative
            // `indicepartida` never gets this line, and `break` keeps only the first match found.
            auto* ida =
                new QLabel(QString("Primeiro jogo: %1 %2 x %3 %4")
                               .arg(q(m.times[static_cast<size_t>(p.mandante)].nome.utf8()))
                               .arg(p.golsmandante)
                               .arg(p.golsvisitante)
                               .arg(q(m.times[static_cast<size_t>(p.visitante)].nome.utf8())),
                           this);
            ida->setObjectName("primeirojogo");
            v->addWidget(ida);
            break;
        }

    // One column per side, `lado` 1 and 2, each given the same stretch so both halves are equally
    // wide.
    auto* lados = new QHBoxLayout;
    for (int lado = 1; lado <= 2; ++lado) {
        auto* coluna = new QVBoxLayout;
        montalado(lado, this, coluna);
        lados->addLayout(coluna, 1);
    }
    v->addLayout(lados, 1);

    estatisticas_ = new QLabel(this);
    estatisticas_->setObjectName("estatisticas");
    estatisticas_->setVisible(intervalo);
    // Drawn once per dialog, in the range 0–9, and handed to `estatisticasintervalo` on every
    // refresh, so the half-time figures stay the same while the dialog is open.
    sorteiointervalo_ = static_cast<int>(QRandomGenerator::global()->bounded(10));
    estatisticas_->setWordWrap(true);
    v->addWidget(estatisticas_);
    eventos_ = new QListWidget(this);
    eventos_->setObjectName("eventos");
    // This is only a provisional cap; it is recomputed from the scaled font further down.
    eventos_->setMaximumHeight(140);
    v->addWidget(eventos_);
    auto* voltar = new QPushButton("Voltar ao jogo", this);
    voltar->setObjectName("voltar");
    voltar->setDefault(true);
    connect(voltar, &QPushButton::clicked, this, &QDialog::accept);
    v->addWidget(voltar);

    // Fills the scoreboard, grids and events before the window is sized and scaled, so the
    // measurements below see the real rows.
    atualiza();
    resize(860, 640);
    escalatela(this);
    // Rows and four lines of events in the type the window ended with: the line-ups first.
    for (QTableWidget* g : grade_) {
        // Row height is the scaled font's line height plus 2; for example, 16-pixel lines give
        // 18-pixel rows. The minimum is set as well, so the header cannot force taller rows.
        g->verticalHeader()->setMinimumSectionSize(g->fontMetrics().height() + 2);
        g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 2);
    }
    // Four text lines plus the frame top and bottom; for example, 15-pixel lines and a 1-pixel
    // frame give 62 pixels.
    eventos_->setMaximumHeight(eventos_->fontMetrics().height() * 4 + 2 * eventos_->frameWidth());
    // Where the screen has room the window grows until both elevens and benches show whole,
    // so no substitute hides below the fold.
    crescealtura(this);
}

// Creates one side's widgets and stores the formation label, grid and button at index `lado - 1`,
// where `atualiza` and `substitui` find them.
void TelaPartida::montalado(int lado, QWidget* pai, QVBoxLayout* coluna) {
    const TJogos& g = m_.diajogo.jogos[static_cast<size_t>(jogo_ - 1)];
    const int t = g.time(lado);
    const TTime& c = m_.times[static_cast<size_t>(t)];
    const bool humano = c.humano != 0;
    auto* nome = new QLabel(q(c.nome.utf8()), pai);
    nome->setObjectName(QString("time%1").arg(lado));
    QFont f = nome->font();
    f.setBold(true);
    nome->setFont(f);
    coluna->addWidget(nome);
    // The coach and the formation share a line: the line-ups below get the room.
    auto* tecnico = new QHBoxLayout;
    // The coach label is added only when the index falls inside the coach list; otherwise the line
    // holds only the formation.
    if (c.tecnico >= 0 && c.tecnico < static_cast<int>(m_.tecnicos.size()))
        tecnico->addWidget(new QLabel(
            "Técnico: " + q(m_.tecnicos[static_cast<size_t>(c.tecnico)].nome.utf8()), pai));
    tecnico->addStretch(1);
    esquema_[lado - 1] = new QLabel(pai);
    esquema_[lado - 1]->setObjectName(QString("esquema%1").arg(lado));
    tecnico->addWidget(esquema_[lado - 1]);
    coluna->addLayout(tecnico);

    // Tactics: written at once for a human side; shown, not editable, for the computer's.
    auto* taticas = new QGridLayout;
    // One tactic list: the object-name prefix, its label text, its options, the tactic it sets and
    // the club's current value.
    struct Lista {
        const char* nome;
        const char* rotulo;
        QStringList itens;
        Tatica tatica;
        int32_t atual;
    };
    const Lista listas[] = {
        {"estilo",
         "Estilo:",
         {"Jogo equilibrado", "Ataque total", "Contra-ataque (retranca)"},
         Tatica::Estilo,
         c.estilo},
        {"marcacao", "Marcação:", {"Leve", "Pesada", "Muito pesada"}, Tatica::Marcacao, c.marcacao},
        {"concentraataques",
         "Ataques:",
         {"Pelo meio", "Pelas laterais"},
         Tatica::Ataques,
         c.concentraataques},
    };
    int linha = 0;
    for (const Lista& l : listas) {
        auto* caixa = new QComboBox(pai);
        caixa->setObjectName(QString("%1%2").arg(l.nome).arg(lado));
        caixa->addItems(l.itens);
        // The stored value is clamped into the list. For example, a style of 5 with three options
        // shows index 2, and a negative value shows index 0.
        caixa->setCurrentIndex(std::clamp(l.atual, 0, static_cast<int>(l.itens.size()) - 1));
        // Computer sides get disabled lists, so their tactics are visible but read-only.
        caixa->setEnabled(humano);
        const Tatica tatica = l.tatica;
        // The list is connected only after its initial index is set, so building the dialog does
        // not call `mudatatica`. Every later change writes to club `t` at once.
        connect(caixa, &QComboBox::currentIndexChanged, this,
                [this, t, tatica](int i) { mudatatica(m_, t, tatica, i); });
        // The style on a line of its own, marking and focus below: two sides fit a screen of
        // the designed width. Each list says what it sets.
        auto* rotulo = new QLabel(l.rotulo, pai);
        rotulo->setBuddy(caixa);
        // The first list sits on row 0 and spans columns 1–3. The second takes columns 0–1 of row
        // 1 and the third columns 2–3 of row 1.
        if (linha == 0) {
            taticas->addWidget(rotulo, 0, 0);
            taticas->addWidget(caixa, 0, 1, 1, 3);
        } else {
            taticas->addWidget(rotulo, 1, 2 * (linha - 1));
            taticas->addWidget(caixa, 1, 2 * (linha - 1) + 1);
        }
        ++linha;
    }
    coluna->addLayout(taticas);

    // The columns are status, name, position letter, strength and energy. Multi-selection makes
    // each click toggle a row, which is how `substitui` gets one on-field row and one bench row.
    auto* grade = new QTableWidget(0, 5, pai);
    grade->setObjectName(QString("escalacao%1").arg(lado));
    grade->setHorizontalHeaderLabels({"", "Jogador", "P", "F", "Energia"});
    grade->verticalHeader()->setVisible(false);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::MultiSelection);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The name takes what the narrow columns leave; rows stay one line high.
    grade->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    for (int c : {0, 2, 3, 4})
        grade->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    grade->horizontalHeader()->setMinimumSectionSize(18);
    grade->setWordWrap(false);
    grade->verticalHeader()->setDefaultSectionSize(grade->fontMetrics().height() + 6);
    grade->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    grade_[lado - 1] = grade;
    coluna->addWidget(grade, 1);
    // Only human sides react to a double-click: it opens the position dialog for the player in
    // that on-field slot.
    if (humano)
        connect(grade, &QTableWidget::cellDoubleClicked, this, [this, lado, t](int r, int) {
            // The slot comes from column 0's user data, written by `preenchegrade`. Bench slots,
            // empty slots and a missing line-up are ignored.
            const int slot = grade_[lado - 1]->item(r, 0)->data(Qt::UserRole).toInt();
            const TEscalacao* row = linhade(m_, t);
            if (!row || slot < 1 || slot > 11 || (*row)[slot] <= 0) return;
            TelaPosicao p(m_, t, (*row)[slot], this);
            // The grids are rebuilt only when the position dialog is accepted.
            if (p.exec() == QDialog::Accepted) atualiza();
        });

    // The button starts visible, but `atualiza` hides it unless the side is human and has
    // substitutions left.
    substituir_[lado - 1] = new QPushButton("Substituir", pai);
    substituir_[lado - 1]->setObjectName(QString("substituir%1").arg(lado));
    substituir_[lado - 1]->setToolTip(
        "Clique num jogador em campo e num do banco (um clique marca, outro desmarca) e depois em "
        "Substituir");
    connect(substituir_[lado - 1], &QPushButton::clicked, this, [this, lado] { substitui(lado); });
    coluna->addWidget(substituir_[lado - 1]);
}

// Rebuilds a side's rows from its line-up in `kSlotsGrade` order, which puts slot 11 first, then
// slots 1–10, then the bench slots 19–25. The grid is left empty when `linhade` returns null.
void TelaPartida::preenchegrade(int lado) {
    const TJogos& g = m_.diajogo.jogos[static_cast<size_t>(jogo_ - 1)];
    const int t = g.time(lado);
    QTableWidget* grade = grade_[lado - 1];
    grade->clearSelection();
    grade->setRowCount(0);
    const TEscalacao* r = linhade(m_, t);
    if (!r) return;
    for (int slot : kSlotsGrade) {
        const int j = (*r)[slot];
        // Skips empty slots (0 or negative) and player numbers beyond the player list, so a
        // line-up with gaps yields fewer rows.
        if (j <= 0 || j >= static_cast<int>(m_.jogadores.size())) continue;
        const TJogador& p = m_.jogadores[static_cast<size_t>(j)];
        const int l = grade->rowCount();
        grade->insertRow(l);
        // The status column works as follows. An on-field slot shows blank while the player is on
        // the pitch and "x" otherwise. A bench slot shows "R". A sent-off player shows "V",
        // whichever slot he holds.
        QString estado = slot <= 11 ? (emcampo(m_, j) ? "" : "x") : "R";
        if (g.expulso(lado, j)) estado = "V";
        auto* s = new QTableWidgetItem(estado);
        // The slot, not the row number, identifies the player later, because skipped slots shift
        // the rows.
        s->setData(Qt::UserRole, slot);
        grade->setItem(l, 0, s);
        grade->setItem(l, 1, new QTableWidgetItem((p.estrela ? "* " : "") + q(p.nome.utf8())));
        grade->setItem(l, 2, new QTableWidgetItem(QString(QChar(letraposicao(p.posicao)))));
        grade->setItem(l, 3, new QTableWidgetItem(QString::number(p.forca)));
        grade->setItem(l, 4, new QTableWidgetItem(QString::number(p.energia) + "%"));
        // Bench rows are drawn in dark grey across all five columns.
        if (slot > 11)
            for (int c = 0; c < 5; ++c) grade->item(l, c)->setForeground(Qt::darkGray);
    }
}

// Reads the selected rows through their column-0 items. An on-field selection gives a slot number
// (`sai`) and a bench selection gives a player number (`entra`). If several rows of one kind are
// selected, the last one in `selectedItems` wins.
void TelaPartida::substitui(int lado) {
    const TJogos& g = m_.diajogo.jogos[static_cast<size_t>(jogo_ - 1)];
    int sai = 0, entra = 0;
    const TEscalacao* r = linhade(m_, g.time(lado));
    for (QTableWidgetItem* it : grade_[lado - 1]->selectedItems()) {
        if (it->column() != 0 || !r) continue;
        const int slot = it->data(Qt::UserRole).toInt();
        if (slot <= 11)
            sai = slot;
        else
            entra = (*r)[slot];
    }
    // Both kinds must be selected, and a bench slot holding no player counts as no selection.
    if (sai == 0 || entra <= 0) {
        mostramensagem(this, "Selecione um jogador em campo e um jogador do banco.", Icone::Aviso);
        return;
    }
    // A rejected substitution only shows a message. The refresh below runs either way, which also
    // clears the selection.
    if (!substituicaohumana(m_, jogo_, lado, sai, entra))
        mostramensagem(this, "Substituição não permitida.", Icone::Aviso);
    atualiza();
}

void TelaPartida::atualiza() {
    const TJogos& g = m_.diajogo.jogos[static_cast<size_t>(jogo_ - 1)];
    placar_->setText(QString("%1 %2 x %3 %4")
                         .arg(q(m_.times[static_cast<size_t>(g.mandante)].nome.utf8()))
                         .arg(g.gols[0])
                         .arg(g.gols[1])
                         .arg(q(m_.times[static_cast<size_t>(g.visitante)].nome.utf8())));
    // At half-time the label reads "Intervalo"; otherwise it shows `rotulominuto`'s text for the
    // world's current minute.
    minuto_->setText(intervalo_ ? QString("Intervalo") : q(rotulominuto(m_)));
    for (int lado = 1; lado <= 2; ++lado) {
        esquema_[lado - 1]->setText(q(esquemaatual(m_, g.time(lado))));
        preenchegrade(lado);
        // Shown only for a human side with at least one substitution left, so it disappears once
        // the count reaches 0.
        substituir_[lado - 1]->setVisible(m_.times[static_cast<size_t>(g.time(lado))].humano &&
                                          g.substituicoes[lado - 1] > 0);
    }
    // The event list is rebuilt whole on each refresh, each line with its icon and its own bold
    // flag.
    eventos_->clear();
    for (const TLinhaEvento& l : linhaseventos(m_, jogo_)) {
        auto* item = new QListWidgetItem(iconeevento(l.tipo), q(l.texto), eventos_);
        QFont f = item->font();
        f.setBold(l.negrito);
        item->setFont(f);
    }
    // Statistics are computed only in half-time mode, using the draw made once in the constructor.
    if (intervalo_) {
        const TEstatisticasIntervalo e = estatisticasintervalo(g, sorteiointervalo_);
        estatisticas_->setText(
            QString(
                "Estatísticas no Intervalo - Posse de bola: %1% x %2% - Finalizações: %3 x %4 "
                "- Roubadas bola: %5 x %6 - Passes errados: %7 x %8 - Faltas cometidas: %9 x %10")
                .arg(e.posse[0])
                .arg(e.posse[1])
                .arg(e.finalizacoes[0])
                .arg(e.finalizacoes[1])
                .arg(e.roubadas[0])
                .arg(e.roubadas[1])
                .arg(e.passeserrados[0])
                .arg(e.passeserrados[1])
                .arg(e.faltas[0])
                .arg(e.faltas[1]));
    }
}

}  // namespace tarvello
