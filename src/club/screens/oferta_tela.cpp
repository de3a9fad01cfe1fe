/*
 * Implements the offer dialog for another club's player and the shared purchase closing step.
 * TelaOferta reads the typed amount in thousands through lemilhares and echoes it as money. It
 * enables "Propor compra" only while that amount parses and does not exceed the buyer's cash. On a
 * proposal, a human seller is asked at once and the purchase is concluded with no raise. A
 * computer seller decides through avaliaoferta, and an accepted offer goes on to fechacompra for
 * the player's own demands. comprou_ holds the outcome for the caller after the dialog closes.
 */
#include "club/screens/oferta_tela.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "club/financas.h"
#include "club/transferencias.h"
#include "model/mundo.h"
#include "ui/partes/clube_tela.h"
#include "ui/partes/tela.h"

namespace tarvello {
namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// vontadejogador decides the player's answer. A negative factor is a refusal, a factor above 1 is
// a salary multiplier that needs the coach's consent, and 0 or 1 asks nothing. The same factor is
// passed to concluicompra, which applies the raise itself.
bool fechacompra(QWidget* pai, Mundo& m, int jogador, int comprador, int32_t preco, bool oferta,
                 bool substituicao) {
    const int fator = vontadejogador(m, jogador, comprador, oferta);
    const TJogador& j = m.jogadores[static_cast<size_t>(jogador)];
    if (fator < 0) {
        mostramensagem(
            pai,
            nomejogador(m, jogador) + " não demonstrou interesse em jogar no seu modesto time.",
            Icone::Aviso);
        return false;
    }
    if (fator > 1) {
        // The product is taken in 64 bits so a large salary times the factor cannot overflow
        // before formatting. For example, a salary of 20 000 with factor 3 is shown as 60 000.
        const int64_t novo = static_cast<int64_t>(j.salario) * fator;
        if (!pergunta(pai,
                      "Para jogar no seu clube " + nomejogador(m, jogador) +
                          " quer um aumento de salário de " + QString::number(fator) +
                          " vezes, passando seu salário para " + qs(textodinheiro(novo)) +
                          ". Deseja aceitar?",
                      "Aceitar", "Recusar"))
            return false;
    }
    // concluicompra can still fail, for instance when the player is no longer transferable or the
    // buyer's squad is full. Then false is returned with no message.
    if (!concluicompra(m, jogador, comprador, preco, fator, substituicao)) return false;
    mostramensagem(pai, "Jogador comprado com sucesso.");
    return true;
}

TelaOferta::TelaOferta(Mundo& m, int jogador, int comprador, QWidget* parent)
    : QDialog(parent), m_(m), jogador_(jogador), comprador_(comprador) {
    setObjectName("oferta");
    setWindowTitle("Fazer proposta pelo jogador");
    setModal(true);
    const TJogador& j = m.jogadores[static_cast<size_t>(jogador)];
    auto* v = new QVBoxLayout(this);
    auto* nome = rotulotitulo(this, "nome", 1.1);
    nome->setText(qs(j.nome.utf8()) + " - " + nomeclube(m, j.time));
    v->addWidget(nome);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel("Valor do passe:", this), 0, 0);
    auto* valor = new QLabel(qs(textodinheiromil(j.passe)), this);
    valor->setObjectName("valorpasse");
    g->addWidget(valor, 0, 1);
    g->addWidget(new QLabel("Sua proposta:", this), 1, 0);
    // The field is prefilled with the transfer value in whole thousands, so a value of 1 234 567
    // shows as "1234". The nine-digit limit keeps the text within what lemilhares accepts.
    proposta_ = new QLineEdit(QString::number(j.passe / 1000), this);
    proposta_->setObjectName("proposta");
    proposta_->setMaxLength(9);
    g->addWidget(proposta_, 1, 1);
    g->addWidget(new QLabel("(em milhares de $)", this), 1, 2);
    eco_ = new QLabel(this);
    eco_->setObjectName("eco");
    g->addWidget(eco_, 2, 1, 1, 2);
    v->addLayout(g);
    propor_ = new QPushButton("Propor compra", this);
    propor_->setObjectName("proporcompra");
    v->addWidget(propor_);
    auto* fechar = new QPushButton("Fechar", this);
    v->addWidget(fechar);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(proposta_, &QLineEdit::textChanged, this, &TelaOferta::atualiza);
    connect(propor_, &QPushButton::clicked, this, &TelaOferta::propoe);
    // Run once so the echo and the button state match the prefilled text before any edit.
    atualiza();
    escalatela(this);
}

// The echo shows the parsed amount as money, or the raw text when it does not parse. The echo
// turns red and the button is disabled when the text does not parse or exceeds the buyer's cash.
// With cash of 5 000 000, typing "6000" gives 6 000 000, which is red and disabled.
void TelaOferta::atualiza() {
    int32_t valor = 0;
    const bool lido = lemilhares(proposta_->text().trimmed().toStdString(), valor);
    const bool ok = lido && valor <= m_.times[static_cast<size_t>(comprador_)].dinheiro;
    eco_->setText(lido ? qs(textodinheiromil(valor)) : proposta_->text());
    eco_->setStyleSheet(ok ? QString() : "color: rgb(200, 0, 0)");
    propor_->setEnabled(ok);
}

void TelaOferta::propoe() {
    int32_t valor = 0;
    // The text is parsed again, and transferability is checked at click time rather than trusting
    // the state from when the dialog opened. A failure leaves the dialog open.
    if (!lemilhares(proposta_->text().trimmed().toStdString(), valor)) return;
    const int vendedor = m_.jogadores[static_cast<size_t>(jogador_)].time;
    if (vendedor < 0 || !podetransferir(m_, jogador_)) return;
    // A human seller answers in this same dialog. Refusing closes it as rejected, so comprou_
    // stays false.
    if (m_.times[static_cast<size_t>(vendedor)].humano) {
        // The other coach answers on the spot.
        if (!pergunta(this, nomeclube(m_, comprador_) + " está querendo comprar o jogador: " +
                                nomejogador(m_, jogador_) + "\n" + qs(textodinheiromil(valor)) +
                                "\nDeseja vendê-lo por este preço?")) {
            reject();
            return;
        }
        // A fator of 0 means no raise and no substitution purchase. The dialog is accepted even
        // when concluicompra fails, so callers must read comprou().
        comprou_ = concluicompra(m_, jogador_, comprador_, valor, 0, false);
        if (comprou_) mostramensagem(this, "Jogador comprado com sucesso.");
        accept();
        return;
    }
    // A refused offer keeps the dialog open so the coach can type a higher amount.
    const TRespostaOferta r = avaliaoferta(m_, jogador_, valor);
    if (!r.aceita) {
        mostramensagem(this, "Sua proposta não foi aceita", Icone::Aviso);
        return;
    }
    // oferta=true selects the offer rules in vontadejogador. r.substituicao lets a computer seller
    // that loses its only player of that position buy a replacement.
    comprou_ = fechacompra(this, m_, jogador_, comprador_, valor, true, r.substituicao);
    accept();
}

}  // namespace tarvello
