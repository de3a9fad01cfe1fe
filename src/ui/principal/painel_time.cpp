/*
 * Builds the "Time" tab and keeps it in step with the squad that the main screen hands in. The
 * constructor lays out the formation list, the line-up counts, the captain and free-kick lists,
 * the two confidence gauges, the morale text and the "Salvar escalação" box. The tab does not
 * refresh itself. The main screen calls listaesquemas, preencheescolhas, mostracontagem and
 * mostraclube when the squad or the club changes. The preenchendo_ flag is raised while the
 * formation list is refilled or re-marked, and the click handler returns at once while it is set.
 * The game state and the squad are shared through the pointers given to the constructor.
 */
#include "ui/principal/painel_time.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QVBoxLayout>

#include "club/elenco.h"
#include "club/plantel.h"
#include "club/plantel_textos.h"
#include "model/mundo.h"
#include "model/opcoes.h"
#include "model/tipos.h"
#include "ui/partes/tela.h"

namespace tarvello {
namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

PainelTime::PainelTime(Mundo& mundo, TPlantel& plantel, QWidget* pai)
    : QWidget(pai), mundo_(&mundo), plantel_(&plantel) {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(3, 6, 3, 6);  // the tab is narrow: the lists get its whole width
    v->addWidget(new QLabel("Seleção tática automática:", this));
    esquemas_ = new QListWidget(this);
    esquemas_->setObjectName("esquemas");
    // As tall as the seven formations need at the list's type, which grows with the window.
    esquemas_->installEventFilter(this);
    // A click applies the formation named by the item's text through escalaautomatica. It then
    // emits escalou so the main screen can refill its grid and counts from the changed squad.
    connect(esquemas_, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) {
        if (preenchendo_ || !i) return;
        escalaautomatica(*mundo_, *plantel_, i->text().toStdString());
        emit escalou();
    });
    v->addWidget(esquemas_);
    // With suspensions and injuries no formation may be complete; the list is then empty and a
    // new coach would not know that the line-up can still be picked by hand.
    semesquema_ = new QLabel(
        "Nenhum esquema completo com os jogadores disponíveis: escale cada jogador pelo botão da "
        "coluna Nº.",
        this);
    semesquema_->setObjectName("semesquema");
    semesquema_->setWordWrap(true);
    semesquema_->setStyleSheet("color: #8b0000;");
    semesquema_->hide();
    v->addWidget(semesquema_);

    auto* g = new QGridLayout;
    g->addWidget(new QLabel("Titulares:", this), 0, 0);
    titulares_ = new QLabel(this);
    titulares_->setObjectName("titulares");
    g->addWidget(titulares_, 0, 1);
    g->addWidget(new QLabel("Reservas:", this), 1, 0);
    reservas_ = new QLabel(this);
    reservas_->setObjectName("reservas");
    g->addWidget(reservas_, 1, 1);
    g->addWidget(new QLabel("Esquema:", this), 2, 0);
    esquema_ = new QLabel(this);
    esquema_->setObjectName("esquema");
    QFont f = esquema_->font();
    f.setBold(true);
    esquema_->setFont(f);
    g->addWidget(esquema_, 2, 1);
    // The two lists take the tab's whole width below their captions, so long names show.
    g->addWidget(new QLabel("Capitão:", this), 3, 0, 1, 2);
    capitao_ = new QComboBox(this);
    capitao_->setObjectName("capitao");
    g->addWidget(capitao_, 4, 0, 1, 2);
    g->addWidget(new QLabel("Cobrança faltas:", this), 5, 0, 1, 2);
    cobrador_ = new QComboBox(this);
    cobrador_->setObjectName("cobrador");
    g->addWidget(cobrador_, 6, 0, 1, 2);
    for (QComboBox* c : {capitao_, cobrador_}) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(12);
    }
    g->setColumnStretch(1, 1);
    v->addLayout(g);
    // Choosing an entry names the player at once.
    auto escolhe = [this](QComboBox* c, bool capitao) {
        // activated fires only when the user picks an entry, so refilling the lists in
        // preencheescolhas names no one. The item's data is the player number. A non-empty error
        // string from the definer is shown as a warning, and the list keeps showing the entry that
        // was picked.
        connect(c, &QComboBox::activated, this, [this, c, capitao](int i) {
            const int j = c->itemData(i).toInt();
            const std::string erro = capitao ? definecapitao(*mundo_, plantel_->time, j)
                                             : definecobrador(*mundo_, plantel_->time, j);
            if (!erro.empty()) mostramensagem(this, qs(erro), Icone::Aviso);
        });
    };
    escolhe(capitao_, true);
    escolhe(cobrador_, false);

    v->addWidget(new QLabel("Confiança diretoria:", this));
    diretoria_ = new QProgressBar(this);
    diretoria_->setObjectName("confiancadiretoria");
    diretoria_->setRange(0, 100);
    v->addWidget(diretoria_);
    v->addWidget(new QLabel("Confiança torcida:", this));
    torcida_ = new QProgressBar(this);
    torcida_->setObjectName("confiancatorcida");
    torcida_->setRange(0, 100);
    v->addWidget(torcida_);
    moral_ = new QLabel(this);
    moral_->setObjectName("moraltime");
    v->addWidget(moral_);
    salvar_ = new QCheckBox("Salvar escalação", this);
    salvar_->setObjectName("salvarescalacao");
    // Starts from the game state's flag, so a loaded or running game shows its own choice.
    salvar_->setChecked(mundo_->estado.salvarescalacao != 0);
    connect(salvar_, &QCheckBox::toggled, this, [this](bool b) {
        mundo_->estado.salvarescalacao = b ? 1 : 0;
        // The game keeps the choice even when the file cannot be written.
        if (!opcoes_.empty()) gravaopcao(opcoes_, kSecaoOpcoes, "opescalacao", b ? "1" : "0");
    });
    v->addWidget(salvar_);
    v->addStretch(1);
}

bool PainelTime::eventFilter(QObject* o, QEvent* e) {
    // Polish arrives before the list is first shown, and FontChange arrives when the window's type
    // grows later. For example, a font 14 pixels high gives rows of 16, so the cap is 7 × 16 + 2 ×
    // frame + 4, which is 118 with a 1-pixel frame.
    if (o == esquemas_ && (e->type() == QEvent::FontChange || e->type() == QEvent::Polish)) {
        constexpr int kEsquemas = 7;
        const int linha = QFontMetrics(esquemas_->font()).height() + 2;
        esquemas_->setMaximumHeight(kEsquemas * linha + 2 * esquemas_->frameWidth() + 4);
    }
    return QWidget::eventFilter(o, e);
}

void PainelTime::listaesquemas() {
    preenchendo_ = true;
    // Clearing and refilling happen under preenchendo_, so a stale selection cannot fire a
    // line-up.
    esquemas_->clear();
    if (plantel_->time >= 0)
        for (const std::string& e : tarvello::listaesquemas(*mundo_, plantel_->time))
            esquemas_->addItem(qs(e));
    // The hint shows only when a team exists and no formation came back. With no team, the list
    // and the hint both stay empty.
    semesquema_->setVisible(plantel_->time >= 0 && esquemas_->count() == 0);
    preenchendo_ = false;
}

void PainelTime::preencheescolhas() {
    const Mundo& m = *mundo_;
    for (QComboBox* c : {capitao_, cobrador_}) {
        c->clear();
        for (const TLinhaPlantel& l : plantel_->linhas) {
            // Each entry reads as "name - position letter" and carries the player number as data.
            // The list follows the squad lines' order, and the player number indexes jogadores
            // directly.
            const TJogador& j = m.jogadores[static_cast<size_t>(l.jogador)];
            c->addItem(qs(j.nome.utf8()) + " - " + QChar(letraposicao(j.posicaooriginal)),
                       l.jogador);
        }
    }
    if (plantel_->time >= 0) {
        const TTime& t = m.times[static_cast<size_t>(plantel_->time)];
        // findData returns -1 when the stored captain or taker is not in the squad, which leaves
        // that list with no selection.
        capitao_->setCurrentIndex(capitao_->findData(t.capitao));
        cobrador_->setCurrentIndex(cobrador_->findData(t.cobradorfaltas));
    }
}

void PainelTime::mostracontagem(const TContagem& c) {
    titulares_->setText(QString::number(c.titulares));
    reservas_->setText(QString::number(c.reservas));
    esquema_->setText(qs(c.esquema));
    // Any previous mark is cleared first, so a line-up that can no longer play marks no formation.
    // The current formation is then marked only when its name matches a list entry exactly.
    preenchendo_ = true;
    esquemas_->clearSelection();
    esquemas_->setCurrentRow(-1);
    if (c.podejogar) {
        const auto achados = esquemas_->findItems(qs(c.esquema), Qt::MatchExactly);
        if (!achados.isEmpty()) esquemas_->setCurrentItem(achados.front());
    }
    preenchendo_ = false;
}

void PainelTime::mostraclube(const TTime* t) {
    // Values are clamped to the bars' 0–100 range, so 130 shows as 100 and -5 as 0. A null club
    // empties both bars and the morale text.
    diretoria_->setValue(t ? std::clamp(t->confiancadiretoria, 0, 100) : 0);
    torcida_->setValue(t ? std::clamp(t->confiancatorcida, 0, 100) : 0);
    moral_->setText(t ? qs(textomoraltime(t->moraltime)) : QString());
}

}  // namespace tarvello
