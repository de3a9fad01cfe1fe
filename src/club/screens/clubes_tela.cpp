/*
 * Shows the squad of any real club together with its money, coach, and board and fan confidence,
 * and offers the human coach's buy, offer and loan actions on the selected player. mostraclube
 * picks the club and calls preenche, which rebuilds the labels and the grid; atualizabotoes
 * enables the actions from the current selection. Each action that changes a squad sets mudou_,
 * emits elencomudou and fills the grid again. The hidden last column holds each row's player
 * index, so a selection maps back to its player whatever the row order.
 */
#include "club/screens/clubes_tela.h"

#include "records/screens/historicoclube_tela.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "club/emprestimos.h"
#include "club/financas.h"
#include "club/plantel.h"
#include "club/plantel_textos.h"
#include "club/screens/oferta_tela.h"
#include "club/screens/transferencias_tela.h"
#include "club/transferencias.h"
#include "model/mundo.h"
#include "model/tipos.h"
#include "ui/partes/clube_tela.h"
#include "ui/partes/tela.h"
#include "ui/partes/grade.h"

namespace tarvello {
namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Column keys of the squad list, then the hidden player index.
constexpr const char* kChaves[] = {"posicaojog", "paisjog", "nomejog", "forca", "energia",
                                   "passe",      "salario", "idade",   "gols",  "habilidadejog",
                                   "avenda",     "nxemp",   "id"};
// kChaves and kTitulos run in parallel: column c gets the title kTitulos[c] and the key kChaves[c]
// in its header's UserRole. Both have 13 entries, the last being the hidden index column.
constexpr const char* kTitulos[] = {"P",       "País",    "Nome",  "F",    "Energia",
                                    "Valor",   "Salário", "Idade", "Gols", "Caract.",
                                    "À venda", "Emp.",    "id"};

// Numeric cells are right-aligned; all other cells keep the default alignment.
QTableWidgetItem* celula(const QString& t, bool numero = false) {
    auto* i = new QTableWidgetItem(t);
    if (numero) i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return i;
}

}  // namespace

TelaClubes::TelaClubes(Mundo& m, int time, int meuclube, QWidget* parent)
    : QDialog(parent), m_(m), time_(time), meuclube_(meuclube) {
    setObjectName("clubes");
    setWindowTitle("Ver todos os times");
    setModal(true);
    auto* v = new QVBoxLayout(this);
    clubes_ = new QComboBox(this);
    clubes_->setObjectName("listaclubes");
    // Only the first numclubesreais clubs are listed, each item carrying its club index as data.
    for (int t = 0; t < numclubesreais(m); ++t) clubes_->addItem(nomeclube(m, t), t);
    v->addWidget(clubes_);
    auto* g = new QGridLayout;
    dinheiro_ = new QLabel(this);
    dinheiro_->setObjectName("dinheiroclube");
    tecnico_ = new QLabel(this);
    tecnico_->setObjectName("tecnicoclube");
    confianca_ = new QLabel(this);
    confianca_->setObjectName("confiancas");
    meudinheiro_ = new QLabel(this);
    meudinheiro_->setObjectName("meudinheiro");
    g->addWidget(dinheiro_, 0, 0);
    g->addWidget(tecnico_, 0, 1);
    g->addWidget(confianca_, 1, 0);
    g->addWidget(meudinheiro_, 1, 1);
    v->addLayout(g);
    grade_ = new QTableWidget(this);
    grade_->setObjectName("jogadores");
    QStringList titulos;
    for (const char* t : kTitulos) titulos << QString::fromUtf8(t);
    preparagrade(grade_, titulos);
    for (int c = 0; c < grade_->columnCount(); ++c)
        grade_->horizontalHeaderItem(c)->setData(Qt::UserRole, QString(kChaves[c]));
    grade_->setColumnHidden(grade_->columnCount() - 1, true);
    // Column 2, the name, takes up the spare width.
    esticacoluna(grade_, 2);
    v->addWidget(grade_, 1);
    // The selected player's contract, read before "Comprar" or an offer.
    contrato_ = new QLabel(this);
    contrato_->setObjectName("contrato");
    v->addWidget(contrato_);
    auto* botoes = new QHBoxLayout;
    comprar_ = new QPushButton("Comprar", this);
    comprar_->setObjectName("comprar");
    oferta_ = new QPushButton("Fazer uma oferta", this);
    oferta_->setObjectName("fazeroferta");
    emprestimo_ = new QPushButton("Pegar por empréstimo", this);
    emprestimo_->setObjectName("pegaremprestimo");
    auto* historico = new QPushButton("Transfers", this);
    historico->setObjectName("transfers");
    auto* fechar = new QPushButton("Fechar", this);
    fechar->setObjectName("fechar");
    auto* retrospecto = new QPushButton("Retrospecto", this);
    retrospecto->setObjectName("retrospecto");
    for (QPushButton* b : {comprar_, oferta_, emprestimo_, historico, retrospecto})
        botoes->addWidget(b);
    botoes->addStretch(1);
    botoes->addWidget(fechar);
    v->addLayout(botoes);

    // activated fires only on the coach's own choice, so the setCurrentIndex call in mostraclube
    // does not start another refill.
    connect(clubes_, &QComboBox::activated, this,
            [this](int i) { mostraclube(clubes_->itemData(i).toInt()); });
    connect(grade_, &QTableWidget::itemSelectionChanged, this, &TelaClubes::atualizabotoes);
    connect(comprar_, &QPushButton::clicked, this, &TelaClubes::comprar);
    connect(oferta_, &QPushButton::clicked, this, &TelaClubes::oferta);
    connect(emprestimo_, &QPushButton::clicked, this, &TelaClubes::emprestimo);
    connect(historico, &QPushButton::clicked, this,
            [this] { abrejanela(new TelaTransferencias(m_, time_, this)); });
    connect(retrospecto, &QPushButton::clicked, this,
            [this] { abrejanela(new TelaRetrospecto(m_, time_, this)); });
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    resize(780, 520);
    mostraclube(time);
    escalatela(this);
}

void TelaClubes::mostraclube(int time) {
    // An out-of-range club falls back to club 0.
    if (time < 0 || time >= static_cast<int>(m_.times.size())) time = 0;
    time_ = time;
    // findData gives -1 for a club missing from the list, which leaves the combo box with no item
    // shown.
    clubes_->setCurrentIndex(clubes_->findData(time));
    preenche();
}

void TelaClubes::preenche() {
    const TTime& t = m_.times[static_cast<size_t>(time_)];
    dinheiro_->setText("Dinheiro em caixa: " + qs(textodinheiromil(t.dinheiro)));
    const int tec = t.tecnico;
    // A coach index of -1 or out of range shows "Técnico: " alone.
    tecnico_->setText("Técnico: " + (tec >= 0 && tec < static_cast<int>(m_.tecnicos.size())
                                         ? qs(m_.tecnicos[static_cast<size_t>(tec)].nome.utf8())
                                         : QString()));
    confianca_->setText(QString("Confiança diretoria: %1   torcida: %2")
                            .arg(t.confiancadiretoria)
                            .arg(t.confiancatorcida));
    // Without a valid human club (meuclube_ -1), the line about the coach's own money is blank.
    const bool meu = meuclube_ >= 0 && meuclube_ < static_cast<int>(m_.times.size());
    meudinheiro_->setText(
        meu ? "Dinheiro em caixa do seu time: " +
                  qs(textodinheiromil(m_.times[static_cast<size_t>(meuclube_)].dinheiro))
            : QString());
    const std::vector<int> lista = elenco(m_, time_);
    grade_->setRowCount(static_cast<int>(lista.size()));
    for (int r = 0; r < static_cast<int>(lista.size()); ++r) {
        const int idx = lista[static_cast<size_t>(r)];
        const TJogador& j = m_.jogadores[static_cast<size_t>(idx)];
        grade_->setItem(r, 0, celula(QChar(letraposicao(j.posicaooriginal))));
        grade_->setItem(r, 1, celula(qtexto(nomepais(j.pais))));
        auto* nome = celula(qs(j.nome.utf8()));
        // A star is shown as a ★ before the name.
        if (j.estrela) nome->setText("★ " + nome->text());
        grade_->setItem(r, 2, nome);
        grade_->setItem(r, 3, celula(QString::number(j.forca), true));
        grade_->setItem(r, 4, celula(QString::number(j.energia), true));
        // valorgrade gives the asking price while the player is listed; the cell shows it in
        // thousands and the tooltip the full amount.
        grade_->setItem(r, 5, celula(qs(formatak(valorgrade(j))), true));
        grade_->item(r, 5)->setToolTip(qs(textodinheiromil(valorgrade(j))));
        grade_->setItem(r, 6, celula(qs(formatadinheiro(j.salario)), true));
        grade_->setItem(r, 7, celula(QString::number(j.idade), true));
        grade_->setItem(r, 8, celula(QString::number(golsgrade(j)), true));
        grade_->setItem(r, 9, celula(qs(textohabilidades(j, false))));
        grade_->setItem(r, 10, celula(j.avenda ? "Sim" : ""));
        // Only emprestado 1 is marked "E", meaning available for loan; every other value leaves
        // the cell blank.
        auto* emp = celula(j.emprestado == 1 ? "E" : "");
        if (j.emprestado == 1) emp->setToolTip("Disponível para empréstimo");
        grade_->setItem(r, 11, emp);
        grade_->setItem(r, 12, celula(QString::number(idx)));
    }
    pintalinhas(grade_);
    atualizabotoes();
}

int TelaClubes::jogadorselecionado() const {
    const int r = grade_->currentRow();
    // With no selection the result is 0, the "no player" value; std::max turns a negative index
    // from indicedalinha into 0 as well.
    if (!grade_->selectionModel()->hasSelection()) return 0;
    return std::max(0, indicedalinha(grade_, r, 12));
}

void TelaClubes::selecionajogador(int jogador) {
    // A player missing from the grid leaves the selection as it was.
    if (const int r = linhadoindice(grade_, 12, jogador); r >= 0) grade_->selectRow(r);
}

void TelaClubes::atualizabotoes() {
    const int j = jogadorselecionado();
    const bool meu = meuclube_ >= 0 && meuclube_ < static_cast<int>(m_.times.size());
    // Buying and offering need a valid human club other than the one shown and an empty reason
    // from motivosemcompra or motivosemproposta, which also receive j = 0 when nothing is
    // selected.
    comprar_->setEnabled(meu && time_ != meuclube_ && motivosemcompra(m_, j, meuclube_).empty());
    oferta_->setEnabled(meu && time_ != meuclube_ && motivosemproposta(m_, j, meuclube_).empty());
    // A loan needs a selected player as well as podepegaremprestado's approval.
    emprestimo_->setEnabled(meu && j > 0 && podepegaremprestado(m_, j, meuclube_));
    // The contract line is cleared when nothing is selected.
    contrato_->setText(j > 0 ? nomejogador(m_, j) + ": " + qs(textocontrato(m_, j)) : QString());
}

void TelaClubes::comprar() {
    const int j = jogadorselecionado();
    if (j <= 0) return;
    // One click spends millions: the coach confirms the name and the price first.
    const TJogador& jog = m_.jogadores[static_cast<size_t>(j)];
    const QString texto =
        "Comprar " + qs(jog.nome.utf8()) + " por " + qs(textodinheiro(jog.precovenda)) + "?";
    // "Não" returns before any money moves.
    if (!pergunta(this, texto, "Sim", "Não")) return;
    // The price passed is precovenda as read at the click, the same figure the question showed.
    if (fechacompra(this, m_, j, meuclube_, jog.precovenda, false, false)) {
        mudou_ = true;
        emit elencomudou();
    }
    // The grid is refilled even when the purchase fails, so money and squad match the current
    // state.
    preenche();
}

void TelaClubes::oferta() {
    const int j = jogadorselecionado();
    if (j <= 0) return;
    // Modal: comprou is read only after the offer dialog has closed.
    TelaOferta t(m_, j, meuclube_, this);
    t.exec();
    if (t.comprou()) {
        mudou_ = true;
        emit elencomudou();
    }
    preenche();
}

void TelaClubes::emprestimo() {
    const int j = jogadorselecionado();
    if (j <= 0) return;
    // pegaemprestado makes the loan itself and reports how it went; the limit message says at most
    // two loaned players.
    switch (pegaemprestado(m_, j, meuclube_)) {
        case ResultadoEmprestimo::Limite:
            mostramensagem(this, "Você pode ter no máximo 2 jogadores emprestados no seu time.",
                           Icone::Aviso);
            return;
        case ResultadoEmprestimo::Recusa:
            mostramensagem(
                this,
                nomejogador(m_, j) +
                    " não demonstrou interesse em jogar, por empréstimo, no seu modesto time.",
                Icone::Aviso);
            return;
        // An invalid loan returns without any message.
        case ResultadoEmprestimo::Invalido: return;
        case ResultadoEmprestimo::Feito: break;
    }
    // Like a purchase, the loan is told: the player and the day he goes back.
    mostramensagem(
        this, "Jogador emprestado com sucesso. " + nomejogador(m_, j) + " joga no seu time até " +
                  qs(textodatacurta(m_.jogadores[static_cast<size_t>(j)].contratoate)) + ".");
    mudou_ = true;
    emit elencomudou();
    preenche();
    // preenche has already re-enabled the buttons from the selection; these two calls then switch
    // buying and borrowing off whatever the selection.
    comprar_->setEnabled(false);
    emprestimo_->setEnabled(false);
}

}  // namespace tarvello
