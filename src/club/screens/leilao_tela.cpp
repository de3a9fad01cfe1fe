/*
 * Runs a modal dialog that auctions players. An auction is either given to it or chosen by
 * escolheleilao, up to quantos in a row. For each auction, mostra fills in the player and builds
 * fila_, the clubs that may bid, through licitantes. pedelance then gives each club in fila_ one
 * turn to bid in thousands, and registralance checks each bid. When the turns are over, decide
 * asks resolveleilao for the buyer, and after a pause depois either shows the next auction or
 * calls termina. The user cannot close the dialog before termina sets fim_.
 */
#include "club/screens/leilao_tela.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>

#include "club/financas.h"
#include "club/plantel_textos.h"
#include "model/hoje.h"
#include "model/mundo.h"
#include "model/tipos.h"
#include "database/bandeiras.h"
#include "ui/partes/clube_tela.h"
#include "ui/partes/escudos_tela.h"
#include "ui/partes/tela.h"

namespace tarvello {
namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Returns an empty text when the club's coach index is outside m.tecnicos.
QString TelaLeilao::nometecnico(int t) const {
    const int tec = m_.times[static_cast<size_t>(t)].tecnico;
    return tec >= 0 && tec < static_cast<int>(m_.tecnicos.size())
               ? qs(m_.tecnicos[static_cast<size_t>(tec)].nome.utf8())
               : QString();
}

TelaLeilao::TelaLeilao(Mundo& m, const TLeilao& leilao, QWidget* parent)
    : QDialog(parent), m_(m), l_(leilao) {
    monta();
    // mostra may end the dialog at once through termina. It is delayed to the event loop so that
    // it runs once the dialog is running.
    QTimer::singleShot(0, this, &TelaLeilao::mostra);
}

TelaLeilao::TelaLeilao(Mundo& m, int quantos, QWidget* parent)
    : QDialog(parent), m_(m), restantes_(quantos) {
    monta();
    // -1 passes no previous buyer to the choice of the first auction.
    l_ = escolheleilao(m_, -1);
    QTimer::singleShot(0, this, &TelaLeilao::mostra);
}

void TelaLeilao::monta() {
    setObjectName("TForm23");
    setWindowTitle("Venda de jogador em leilão");
    setModal(true);
    auto* v = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    escudo_ = new QLabel(this);
    escudo_->setObjectName("escudovendedor");
    topo->addWidget(escudo_);
    vendedor_ = rotulotitulo(this, "vendedor", 1.2);
    topo->addWidget(vendedor_, 1);
    v->addLayout(topo);
    nome_ = rotulotitulo(this, "jogador", 1.1);
    v->addWidget(nome_);
    dados_ = new QLabel(this);
    dados_->setObjectName("dados");
    v->addWidget(dados_);
    // The player's country, with its flag.
    auto* nacao = new QHBoxLayout;
    bandeira_ = new QLabel(this);
    bandeira_->setObjectName("bandeira");
    nacao->addWidget(bandeira_);
    pais_ = new QLabel(this);
    pais_->setObjectName("pais");
    nacao->addWidget(pais_, 1);
    v->addLayout(nacao);
    situacao_ = new QLabel(this);
    situacao_->setObjectName("situacao");
    situacao_->setStyleSheet("color: rgb(180, 0, 0)");
    v->addWidget(situacao_);
    preco_ = new QLabel(this);
    preco_->setObjectName("precoinicial");
    v->addWidget(preco_);
    fora_ = new QLabel(this);
    fora_->setObjectName("foradoleilao");
    v->addWidget(fora_);
    licitante_ = new QLabel(this);
    licitante_->setObjectName("licitante");
    QFont f = licitante_->font();
    f.setBold(true);
    licitante_->setFont(f);
    v->addWidget(licitante_);
    auto* explica = new QLabel(
        "Faça aqui sua oferta em milhares de $, por exemplo: 300 equivale a 300 mil, "
        "1200 a 1 milhão e duzentos etc",
        this);
    explica->setWordWrap(true);
    v->addWidget(explica);
    auto* linha = new QHBoxLayout;
    lance_ = new QLineEdit(this);
    lance_->setObjectName("lance");
    lance_->setMaxLength(9);
    linha->addWidget(lance_);
    eco_ = new QLabel(this);
    eco_->setObjectName("eco");
    linha->addWidget(eco_, 1);
    ofertar_ = new QPushButton("Ofertar", this);
    ofertar_->setObjectName("ofertar");
    linha->addWidget(ofertar_);
    v->addLayout(linha);
    aviso_ = new QLabel(this);
    aviso_->setObjectName("aviso");
    aviso_->setStyleSheet("color: rgb(180, 0, 0)");
    v->addWidget(aviso_);
    auto* fim = new QHBoxLayout;
    escudocomprador_ = new QLabel(this);
    escudocomprador_->setObjectName("escudocomprador");
    fim->addWidget(escudocomprador_);
    resultado_ = rotulotitulo(this, "resultado", 1.2);
    fim->addWidget(resultado_, 1);
    v->addLayout(fim);

    // Echoes the typed amount in money form. It is left empty for text lelance rejects or for
    // values of 0 or less.
    connect(lance_, &QLineEdit::textChanged, this, [this](const QString& t) {
        int64_t valor = 0;
        eco_->setText(lelance(t.trimmed().toStdString(), valor) && valor > 0
                          ? qs(textodinheiromil(valor))
                          : QString());
    });
    connect(lance_, &QLineEdit::returnPressed, this, &TelaLeilao::ofertar);
    connect(ofertar_, &QPushButton::clicked, this, &TelaLeilao::ofertar);
    // Names and amounts vary from one bidder and one auction to the next: long ones wrap
    // within the window's width instead of widening it while it is open.
    for (QLabel* l :
         {vendedor_, nome_, pais_, situacao_, preco_, fora_, licitante_, eco_, aviso_, resultado_})
        l->setWordWrap(true);
    resize(460, 380);
    escalatela(this);
    // The width is fixed after scaling, so long texts wrap and only the height can change.
    setFixedWidth(width());
    centraliza(this);
}

void TelaLeilao::cresce() {
    const QSize antes = size();
    tarvello::crescealtura(this);
    // Recentred only when crescealtura actually changed the size.
    if (size() != antes) centraliza(this);  // grown about its centre, within the screen
}

void TelaLeilao::mostra() {
    // A player index of 0 or less means there is no auction, so the dialog ends at once.
    if (l_.jogador <= 0) {
        termina();
        return;
    }
    const TJogador& j = m_.jogadores[static_cast<size_t>(l_.jogador)];
    vendedor_->setText(nomeclube(m_, l_.vendedor));
    escudo_->setPixmap(escudoclube(m_, l_.vendedor, 48));
    nome_->setText(qs(j.nome.utf8()) + "  (" + QChar(letraposicao(j.posicaooriginal)) + ")");
    int jogos = 0, gols = 0;
    for (int k = 0; k <= kCopaAmerica; ++k) {  // every club and national-team competition up to 8
        jogos += j.partidas[k];
        gols += j.gols[k];
    }
    const int hoje = m_.estado.competicaoatual;
    // Yellow cards are counted only for the current competition, and only when its index is in
    // range.
    const int amarelos = hoje >= 0 && hoje < kNumCompeticoes ? j.amarelos[hoje] : 0;
    dados_->setText(QString("Força: %1\nPrincipal característica: %2\nIdade: %3\nSalário: "
                            "%4\nJogos: %5   Gols: %6   "
                            "Cartões amarelos: %7\nEnergia: %8%")
                        .arg(j.forca)
                        .arg(qtexto(nomehabilidade(j.habilidade1)) + "/" +
                             qtexto(nomehabilidade(j.habilidade2)))
                        .arg(j.idade)
                        .arg(qs(textodinheiro(j.salario)))
                        .arg(jogos)
                        .arg(gols)
                        .arg(amarelos)
                        .arg(j.energia));
    bandeira_->setPixmap(iconebandeira(j.pais).pixmap(kLarguraBandeira, kAlturaBandeira));
    pais_->setText(qtexto(nomepais(j.pais)));
    // Three or more yellow cards in the current competition count as a suspension, as does a
    // positive suspension count.
    const bool suspenso =
        hoje >= 0 && hoje < kNumCompeticoes && (j.suspensao[hoje] > 0 || j.amarelos[hoje] >= 3);
    // A suspension is shown in place of an injury when both apply.
    situacao_->setText(suspenso                       ? "Suspenso por 1 jogo"
                       : j.contusaoate > datahoje(m_) ? "Jogador contundido"
                                                      : QString());
    preco_->setText("Preço inicial: " + qs(textodinheiromil(l_.precoinicial)));
    resultado_->clear();
    escudocomprador_->clear();
    aviso_->clear();
    // The bidder queue and the turn are rebuilt for every auction, so nothing carries over from
    // the previous one.
    fila_ = licitantes(m_, l_);
    fora_->setText(textofora());
    // The line is hidden when every club may bid.
    fora_->setVisible(!fora_->text().isEmpty());
    vez_ = 0;
    pedelance();
}

QString TelaLeilao::textofora() const {
    QStringList linhas;
    for (int t : foradoleilao(m_, l_)) {
        const TTime& c = m_.times[static_cast<size_t>(t)];
        QString porque;
        // For a club that may bid, continue moves on to the next club, so it gets no line.
        switch (participacao(m_, l_, t)) {
            case Participacao::Vendedor: porque = "o jogador é do seu clube"; break;
            case Participacao::ElencoCheio:
                porque = QString("o elenco já tem %1 jogadores").arg(c.numjogadores);
                break;
            case Participacao::SemDinheiro:
                porque = "tem " + qs(textodinheiromil(c.dinheiro)) +
                         " em caixa, menos que o preço inicial";
                break;
            case Participacao::Pode: continue;
        }
        linhas << nometecnico(t) + " (" + nomeclube(m_, t) + ") não dá lance: " + porque + ".";
    }
    return linhas.join('\n');
}

void TelaLeilao::pedelance() {
    lance_->clear();
    // When every club in the queue has had its turn, the inputs are locked and decide settles the
    // auction.
    if (vez_ >= fila_.size()) {
        licitante_->clear();
        lance_->setEnabled(false);
        ofertar_->setEnabled(false);
        decide();
        return;
    }
    const int t = fila_[vez_];
    licitante_->setText(nometecnico(t) + " (" + nomeclube(m_, t) + ")" + " - Dinheiro em caixa: " +
                        qs(textodinheiromil(m_.times[static_cast<size_t>(t)].dinheiro)));
    lance_->setEnabled(true);
    ofertar_->setEnabled(true);
    lance_->setFocus();
    cresce();
}

void TelaLeilao::ofertar() {
    // Ignores Enter or clicks after the queue is done or after the dialog has ended.
    if (vez_ >= fila_.size() || fim_) return;
    int64_t valor = 0;
    if (!lelance(lance_->text().trimmed().toStdString(), valor))
        return;  // not a whole number: ignored
    aviso_->clear();
    switch (registralance(m_, l_, fila_[vez_], valor)) {
        // A bid above the club's cash keeps the same club on its turn to bid again.
        case Lance::AcimaDoCaixa:
            aviso_->setText("Valor maior que seu dinheiro em caixa");
            cresce();
            return;
        // The warning stays while the turn passes to the next club, and is cleared by the next
        // bid.
        case Lance::SaldoNegativo: aviso_->setText("Saldo negativo, seu lance foi 0."); break;
        case Lance::Aceito: break;
    }
    ++vez_;
    pedelance();
}

void TelaLeilao::decide() {
    const TDesfecho d = resolveleilao(m_, l_);
    // The buyer, or a negative value when no one bought, is passed to escolheleilao for the next
    // auction.
    anterior_ = d.comprador;
    if (d.comprador >= 0) {
        ++vendidos_;
        resultado_->setText("Vendido ao " + nomeclube(m_, d.comprador) + " por " +
                            qs(textodinheiromil(d.preco)));
        escudocomprador_->setPixmap(escudoclube(m_, d.comprador, 48));
    } else {
        resultado_->setText("Não houve compradores");
    }
    // The result line and the buyer's crest add height: the window grows rather than
    // squeezing the player's lines above them.
    cresce();
    // pausa scales the 2500 ms pause by ritmo_ before depois runs.
    QTimer::singleShot(pausa(2500, ritmo_), this, &TelaLeilao::depois);
}

void TelaLeilao::depois() {
    // restantes_ counts the auctions still to run. Each pass uses one, and another auction is
    // chosen only while some remain.
    if (--restantes_ > 0) {
        l_ = escolheleilao(m_, anterior_);
        mostra();
        return;
    }
    termina();
}

void TelaLeilao::termina() {
    // fim_ is set before done so that neither closeEvent nor reject blocks the closing. l_ is
    // reset to an empty auction.
    fim_ = true;
    l_ = TLeilao{};
    done(QDialog::Accepted);
}

void TelaLeilao::closeEvent(QCloseEvent* e) {
    // Closes coming from the window system are always refused. Closes made by the program pass
    // only after termina.
    if (e->spontaneous() || !fim_) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void TelaLeilao::reject() {
    // Esc is ignored until the auctions are over.
    if (fim_) QDialog::reject();
}

}  // namespace tarvello
