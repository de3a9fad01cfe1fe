/*
 * Lists the national teams of the invitation as radio buttons, each using the team's index as its
 * button id, and disables those that selecaoocupada reports as taken. OK stays disabled until a
 * choice is clicked or escolhe marks one. confirma passes the checked id to aceitaconvite and
 * accepts only when that succeeds. Every other way out reaches done with a non-accepted result,
 * which calls recusaconvite for the slot before the dialog closes.
 */
#include "season/screens/convite_selecao_tela.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/mundo.h"
#include "model/tipos.h"
#include "ui/partes/clube_tela.h"
#include "ui/partes/escudos_tela.h"
#include "ui/partes/tela.h"

namespace tarvello {

QString titulodoconvite(int competicao) {
    switch (competicao) {
        case kCopaMundo: return "Escolha da seleção para treinar na Copa do Mundo";
        case kCopaAmerica: return "Escolha da seleção para treinar na Copa América";
        default: return "Escolha da seleção para treinar na Eurocopa";
    }
}

TelaConviteSelecao::TelaConviteSelecao(Mundo& m, int slot, const TConviteSelecao& convite,
                                       QWidget* parent)
    : QDialog(parent), m_(m), slot_(slot), convite_(convite) {
    setObjectName("conviteselecao");
    setWindowTitle(titulodoconvite(convite.competicao));
    setModal(true);
    auto* v = new QVBoxLayout(this);
    auto* titulo = rotulotitulo(this, "titulo");
    titulo->setText(titulodoconvite(convite.competicao));
    v->addWidget(titulo);
    // With several coaches at one computer, the invitation names whose it is.
    auto* tecnico = new QLabel(this);
    tecnico->setObjectName("tecnico");
    // A slot outside 0..kMaxHumanos-1 gives club -1 instead of reading past timedotecnico; the
    // label stays blank whenever tecnicodoclube returns an empty name.
    const int clube = slot >= 0 && slot < kMaxHumanos ? m.estado.timedotecnico[slot] : -1;
    if (const QString quem = tecnicodoclube(m, clube); !quem.isEmpty())
        tecnico->setText("Convite para " + quem);
    v->addWidget(tecnico);
    escolhas_ = new QButtonGroup(this);
    for (int t : convite.selecoes) {
        auto* r = new QRadioButton(nomeclube(m, t), this);
        r->setObjectName(QString("selecao%1").arg(t));
        r->setIcon(iconebandeira(m.times[static_cast<size_t>(t)].pais));
        r->setEnabled(!selecaoocupada(m, t));
        // The team index is the button id, so button(time) in escolhe and checkedId in confirma
        // map straight back to the team.
        escolhas_->addButton(r, t);
        v->addWidget(r);
    }
    ok_ = new QPushButton("OK", this);
    ok_->setObjectName("ok");
    ok_->setEnabled(false);
    // Closing the window declines; a button says so to a coach who would rather not.
    auto* recusar = new QPushButton("Recusar convite", this);
    recusar->setObjectName("recusar");
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(ok_);
    botoes->addWidget(recusar);
    v->addLayout(botoes);
    connect(recusar, &QPushButton::clicked, this, &QDialog::reject);
    connect(escolhas_, &QButtonGroup::idClicked, this, [this](int) { ok_->setEnabled(true); });
    connect(ok_, &QPushButton::clicked, this, &TelaConviteSelecao::confirma);
    escalatela(this);
}

void TelaConviteSelecao::escolhe(int time) {
    // Only an enabled button is checked, so a taken team can't be marked this way either; an index
    // with no button gives null and nothing changes.
    if (QAbstractButton* b = escolhas_->button(time); b && b->isEnabled()) {
        b->setChecked(true);
        ok_->setEnabled(true);
    }
}

void TelaConviteSelecao::done(int resultado) {
    // Reject, the close box and Escape all arrive here with a result other than Accepted, so each
    // of them declines the invitation.
    if (resultado != QDialog::Accepted) recusaconvite(m_, slot_);
    QDialog::done(resultado);
}

void TelaConviteSelecao::confirma() {
    const int t = escolhas_->checkedId();
    // With nothing checked the id is -1; if aceitaconvite refuses, the window stays open so the
    // coach can choose again or decline.
    if (t < 0 || !aceitaconvite(m_, slot_, t)) return;
    accept();
}

}  // namespace tarvello
