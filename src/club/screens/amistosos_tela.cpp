/*
 * Runs the friendly-booking dialog: the coach picks a free date, an opponent and home or away,
 * confirms the fee, and the booking goes through the friendlies module. The date and opponent
 * lists map their rows to calendar dates and clubs through datas_ and adversarios_. The opponent
 * list is enabled only once a date is current, and "Marcar amistoso" only when both lists have a
 * current row. A booking first asks propoeamistoso for the fee and situation, then asks the coach,
 * then calls marcaamistoso and rebuilds the date list. perguntapretemporada is a separate yes/no
 * dialog.
 */
#include "club/screens/amistosos_tela.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "club/amistosos.h"
#include "club/financas.h"
#include "club/plantel_textos.h"
#include "model/mundo.h"
#include "model/tipos.h"
#include "ui/partes/tela.h"

namespace tarvello {
namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TelaAmistosos::TelaAmistosos(Mundo& m, int time, bool pretemporada, QWidget* parent)
    : QDialog(parent), m_(m), time_(time), pretemporada_(pretemporada) {
    setObjectName("TForm81");
    setWindowTitle(pretemporada ? "Marcar amistosos pré-temporada" : "Marcar amistoso");
    setModal(true);
    auto* v = new QVBoxLayout(this);
    // An out-of-range club gets an empty title instead of an index into m.times.
    const bool valido = time >= 0 && time < static_cast<int>(m.times.size());
    auto* clube = rotulotitulo(this, "clube");
    clube->setText(valido ? qs(m.times[static_cast<size_t>(time)].nome.utf8()) : QString());
    v->addWidget(clube);
    auto* inicio = new QLabel(this);
    inicio->setObjectName("inicio");
    v->addWidget(inicio);
    const TDatasAmistoso d = datasamistoso(m, time, pretemporada);
    // The start line shows only in pre-season and only when a limiting competition is reported;
    // kLiga reads as the national league, and any other competition is labelled the state
    // championship.
    if (pretemporada && d.competicaolimite >= 0)
        inicio->setText((d.competicaolimite == kLiga ? "Camp. nacional se inicia em "
                                                     : "Camp. estadual se inicia em ") +
                        qs(textodatacurta(d.limite)));
    else
        inicio->hide();

    auto* g = new QGridLayout;
    g->addWidget(new QLabel("Escolha uma data disponível:", this), 0, 0);
    g->addWidget(new QLabel("Escolha um adversário:", this), 0, 1);
    listadatas_ = new QListWidget(this);
    listadatas_->setObjectName("datas");
    g->addWidget(listadatas_, 1, 0);
    listaadversarios_ = new QListWidget(this);
    listaadversarios_->setObjectName("adversarios");
    // Stays disabled until a date becomes current; the date list's currentRowChanged handler turns
    // it on.
    listaadversarios_->setEnabled(false);
    adversarios_ = adversariosamistoso(m, time);
    for (int t : adversarios_)
        listaadversarios_->addItem(qs(m.times[static_cast<size_t>(t)].nome.utf8()));
    g->addWidget(listaadversarios_, 1, 1);
    v->addLayout(g, 1);

    auto* h = new QHBoxLayout;
    h->addWidget(new QLabel("Local do jogo:", this));
    local_ = new QComboBox(this);
    local_->setObjectName("local");
    // Index 0 is away and 1 is home; marca treats only index 1 as a home match.
    local_->addItems({"Fora", "Em casa"});
    h->addWidget(local_);
    h->addStretch(1);
    v->addLayout(h);
    resultado_ = new QLabel(this);
    resultado_->setObjectName("resultado");
    v->addWidget(resultado_);

    auto* b = new QHBoxLayout;
    marcar_ = new QPushButton("Marcar amistoso", this);
    marcar_->setObjectName("marcar");
    marcar_->setEnabled(false);
    connect(marcar_, &QPushButton::clicked, this, &TelaAmistosos::marca);
    b->addWidget(marcar_);
    b->addStretch(1);
    auto* fechar = new QPushButton("Fechar", this);
    fechar->setObjectName("fechar");
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    b->addWidget(fechar);
    v->addLayout(b);

    // A row of -1, as when the list is cleared, disables the opponents. Any change of date also
    // wipes the last result message.
    connect(listadatas_, &QListWidget::currentRowChanged, this, [this](int r) {
        listaadversarios_->setEnabled(r >= 0);
        resultado_->clear();
        atualizabotao();
    });
    connect(listaadversarios_, &QListWidget::currentRowChanged, this, [this] { atualizabotao(); });
    // Filled after the handlers are connected; no date is current at first, so the button starts
    // off.
    listadatas();
    resize(560, 480);
    aplicafundo(this, "img/f01.bmp");
    escalatela(this);
}

void TelaAmistosos::listadatas() {
    listadatas_->clear();
    datas_ = datasamistoso(m_, time_, pretemporada_).datas;
    // Dates are calendar day numbers counted from 1, hence d - 1 when reading m_.calendario.
    for (int d : datas_)
        listadatas_->addItem(qs(textodatacurta(m_.calendario[static_cast<size_t>(d - 1)].data)));
    // Rebuilding drops the current date, so the opponents are disabled again until a new date is
    // picked.
    listaadversarios_->setEnabled(false);
    atualizabotao();
}

void TelaAmistosos::atualizabotao() {
    marcar_->setEnabled(listadatas_->currentRow() >= 0 && listaadversarios_->currentRow() >= 0 &&
                        listaadversarios_->isEnabled());
}

void TelaAmistosos::marca() {
    const int rd = listadatas_->currentRow(), ra = listaadversarios_->currentRow();
    // A missing row on either list, or one past its vector, makes the click do nothing.
    if (rd < 0 || rd >= static_cast<int>(datas_.size()) || ra < 0 ||
        ra >= static_cast<int>(adversarios_.size()))
        return;
    const int data = datas_[static_cast<size_t>(rd)];
    const int adversario = adversarios_[static_cast<size_t>(ra)];
    const bool emcasa = local_->currentIndex() == 1;
    const QString nome = qs(m_.times[static_cast<size_t>(adversario)].nome.utf8());
    // Only evaluates the booking and the fee; nothing is booked or paid until marcaamistoso.
    const TPropostaAmistoso p = propoeamistoso(m_, time_, adversario, data, emcasa);
    switch (p.situacao) {
        case SituacaoAmistoso::AdversarioOcupado:
            resultado_->setText(nome + " já tem amistoso nesta data");
            return;
        case SituacaoAmistoso::SemDinheiro:
            resultado_->setText("dinheiro insuficiente para a cota de " +
                                qs(textodinheiromil(p.cota)));
            return;
        // An invalid proposal returns without any message.
        case SituacaoAmistoso::Invalido: return;
        case SituacaoAmistoso::Possivel: break;
    }
    const QString texto =
        p.doishumanos ? QString(
                            "Este será um amistoso entre dois times humanos, clique em sim para "
                            "que seja marcado.")
                      : "O clube " + nome + " quer uma cota de " + qs(textodinheiromil(p.cota)) +
                            "\nO dinheiro será descontado imediatamente. Confirmar o amistoso?";
    // A refused confirmation changes nothing and only writes the result line.
    if (!pergunta(this, "Confirmação de amistoso\n\n" + texto)) {
        resultado_->setText("amistoso rejeitado");
        return;
    }
    // The booking is checked again when made; any result other than Possivel leaves the screen as
    // it is, without a message.
    if (marcaamistoso(m_, time_, adversario, data, emcasa) != SituacaoAmistoso::Possivel) return;
    // The signal is sent only when a fee was charged, so listeners refresh the shown money.
    if (p.cota > 0) emit dinheiromudou();
    // Clearing the opponent first means the rebuilt date list leaves no stale pair able to enable
    // the button.
    listaadversarios_->setCurrentRow(-1);
    listaadversarios_->clearSelection();
    listadatas();
    marcar_->setEnabled(false);
    resultado_->setText("amistoso marcado");  // after the lists, whose changes clear the line
}

// Returns true only for "Sim"; "Não" or closing the window counts as no.
bool perguntapretemporada(QWidget* pai, const QString& tecnico) {
    QDialog d(pai);
    d.setObjectName("TForm85");
    d.setWindowTitle("Amistosos de Pré-temporada");
    d.setModal(true);
    auto* v = new QVBoxLayout(&d);
    // In a shared game each coach answers for his own club: the question says whose turn it is.
    if (!tecnico.isEmpty()) {
        QLabel* quem = rotulotitulo(&d, "tecnico", 1.0);
        quem->setText(tecnico);
        v->addWidget(quem);
    }
    v->addWidget(new QLabel("Deseja marcar amistosos de pré-temporada?", &d));
    auto* h = new QHBoxLayout;
    h->addStretch(1);
    auto* sim = new QPushButton("Sim", &d);
    sim->setObjectName("sim");
    // "Sim" is the default button, so Enter answers yes.
    sim->setDefault(true);
    QObject::connect(sim, &QPushButton::clicked, &d, &QDialog::accept);
    auto* nao = new QPushButton("Não", &d);
    nao->setObjectName("nao");
    QObject::connect(nao, &QPushButton::clicked, &d, &QDialog::reject);
    h->addWidget(sim);
    h->addWidget(nao);
    v->addLayout(h);
    aplicafundo(&d, "img/f01.bmp");
    escalatela(&d);
    return d.exec() == QDialog::Accepted;
}

}  // namespace tarvello
