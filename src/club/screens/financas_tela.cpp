/*
 * Holds the club's money dialogs. TelaFinancas is a read-only season statement: an income column
 * and an expense column read from the club's TFinancas, their subtotals and balance from
 * resumofinancas, then a summary of cash, weekly interest and weekly wages. TelaEmprestimo shows
 * cash, debt and weekly interest, with buttons that borrow or repay through pegaemprestimo and
 * pagaemprestimo. After each click, atualiza redraws the figures and re-enables each button
 * according to podepegaremprestimo and podepagaremprestimo. Both dialogs show zeros when the club
 * index is outside m.times or m.financas.
 */
#include "club/screens/financas_tela.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "club/financas.h"
#include "model/mundo.h"
#include "ui/partes/tela.h"

namespace tarvello {
namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }
QString dolares(int64_t v) { return qs(textodinheiro(v)); }

// Both vectors are checked because the dialogs read the club's cash from times and its statement
// from financas.
bool timevalido(const Mundo& m, int t) {
    return t >= 0 && t < static_cast<int>(m.times.size()) &&
           t < static_cast<int>(m.financas.size());
}

// Adds a right-aligned Fechar button that accepts the dialog, and returns it so the caller can
// make it the default.
QPushButton* fechar(QDialog* d, QVBoxLayout* v) {
    auto* h = new QHBoxLayout;
    h->addStretch(1);
    auto* b = new QPushButton("Fechar", d);
    b->setObjectName("fechar");
    QObject::connect(b, &QPushButton::clicked, d, &QDialog::accept);
    h->addWidget(b);
    v->addLayout(h);
    return b;
}

// One row of a two-column grid: the caption and the amount, right-aligned, named `nome`.
QLabel* linha(QGridLayout* g, QWidget* pai, const QString& rotulo, const char* nome,
              const QString& valor, bool negrito = false) {
    // rowCount gives the next free row, so the rows stack in the order of the calls. After a title
    // on row 0, the first line lands on row 1.
    const int r = g->rowCount();
    auto* r1 = new QLabel(rotulo, pai);
    auto* r2 = new QLabel(valor, pai);
    r2->setObjectName(nome);
    r2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The bold font goes on both the caption and the amount.
    if (negrito) {
        QFont f = r1->font();
        f.setBold(true);
        r1->setFont(f);
        r2->setFont(f);
    }
    g->addWidget(r1, r, 0);
    g->addWidget(r2, r, 1);
    return r2;
}

}  // namespace

TelaFinancas::TelaFinancas(const Mundo& m, int time, QWidget* parent) : QDialog(parent) {
    setObjectName("financas");
    setWindowTitle("Finanças");
    setModal(true);
    // An invalid club gets a default TFinancas and 0 cash, so every figure below is computed from
    // zeros.
    const TFinancas f = timevalido(m, time) ? m.financas[static_cast<size_t>(time)] : TFinancas{};
    const int32_t caixa = timevalido(m, time) ? m.times[static_cast<size_t>(time)].dinheiro : 0;
    const TResumoFinancas r = resumofinancas(f);

    auto* v = new QVBoxLayout(this);
    if (timevalido(m, time)) {
        QLabel* clube = rotulotitulo(this, "clube", 1.0);
        clube->setText(qs(m.times[static_cast<size_t>(time)].nome.utf8()));
        v->addWidget(clube);
    }

    auto* colunas = new QHBoxLayout;
    auto* entradas = new QGridLayout;
    QLabel* tituloentradas = rotulotitulo(this, "tituloentradas", 1.0);
    tituloentradas->setText("Entradas:");
    entradas->addWidget(tituloentradas, 0, 0, 1, 2);
    linha(entradas, this, "Ingressos...........:", "ingressos", dolares(f.ingressos));
    linha(entradas, this, "Venda jogadores:", "vendas", dolares(f.vendas));
    linha(entradas, this, "Prêmios..............:", "premios", dolares(f.premios));
    linha(entradas, this, "Empréstimo........:", "emprestimo", dolares(f.emprestimo));
    linha(entradas, this, "Patrocínio.........:", "patrocinio", dolares(f.patrocinio));
    linha(entradas, this, "Sub-total:", "subtotalentradas", dolares(r.entradas), true);
    // The income column has one line fewer than the expense column. The stretch row takes the
    // spare height, so both columns keep their lines level from the top.
    entradas->setRowStretch(entradas->rowCount(), 1);
    colunas->addLayout(entradas);
    colunas->addSpacing(24);

    auto* saidas = new QGridLayout;
    QLabel* titulosaidas = rotulotitulo(this, "titulosaidas", 1.0);
    titulosaidas->setText("Saídas:");
    saidas->addWidget(titulosaidas, 0, 0, 1, 2);
    linha(saidas, this, "Compra jogadores:", "compras", dolares(f.compras));
    linha(saidas, this, "Estádio................:", "obrasestadio", dolares(f.obrasestadio));
    linha(saidas, this, "Salários...............:", "salarios", dolares(f.salarios));
    linha(saidas, this, "Juros empréstimo:", "juros", dolares(f.juros));
    linha(saidas, this, "Multa rescisão....:", "multas", dolares(f.multas));
    linha(saidas, this, "Diversos.............:", "diversos", dolares(f.diversos));
    linha(saidas, this, "Sub-total:", "subtotalsaidas", dolares(r.saidas), true);
    colunas->addLayout(saidas);
    v->addLayout(colunas);

    // Read down, the summary adds up: the cash the season started with, the balance of the
    // columns, the cash now.
    auto* resumo = new QGridLayout;
    linha(resumo, this, "Caixa no início da temporada:", "caixainicial",
          dolares(caixainicial(f, caixa)));
    auto* saldo = linha(resumo, this, "Saldo:", "saldo", dolares(r.saldo), true);
    // Only a negative balance is drawn in red.
    if (r.saldo < 0) {
        QPalette vermelho = saldo->palette();
        vermelho.setColor(QPalette::WindowText, QColor(190, 0, 0));
        saldo->setPalette(vermelho);
    }
    linha(resumo, this, "Dinheiro em caixa:", "dinheiro", dolares(caixa), true);
    linha(resumo, this, "Juros semanais:", "jurossemanais",
          f.emprestimo > 0 ? dolares(jurossemanais(f.emprestimo)) : dolares(0));
    linha(resumo, this, "Salário semanal:", "salariosemanal", dolares(f.salariosemanal));
    v->addSpacing(8);
    v->addLayout(resumo);
    auto* nota = new QLabel(
        "Caixa no início da temporada + Saldo = Dinheiro em caixa. Entradas e saídas somam a "
        "temporada inteira; o empréstimo ainda devido conta como entrada, por isso o caixa do "
        "início aparece já descontado do que o clube devia ao banco quando a temporada começou.",
        this);
    nota->setObjectName("nota");
    nota->setWordWrap(true);
    v->addWidget(nota);
    // Fechar is the default button, so Enter closes the statement.
    fechar(this, v)->setDefault(true);
    aplicafundo(this, "img/f01.bmp");
    escalatela(this);
    // The note wraps: the rows above it keep their height.
    crescealtura(this);
}

TelaEmprestimo::TelaEmprestimo(Mundo& m, int time, QWidget* parent)
    : QDialog(parent), m_(m), time_(time) {
    setObjectName("emprestimo");
    setWindowTitle("Empréstimo Bancário");
    setModal(true);
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    dinheiro_ = linha(g, this, "Dinheiro em caixa:", "dinheiro", QString());
    emprestimo_ = linha(g, this, "Valor já emprestado:", "valoremprestado", QString());
    juros_ = linha(g, this, "Juros semanais:", "jurossemanais", QString());
    v->addLayout(g);
    auto* h = new QHBoxLayout;
    pegar_ = new QPushButton("Pegar 500 mil emprestado", this);
    pegar_->setObjectName("pegar");
    pagar_ = new QPushButton("Pagar 500 mil", this);
    pagar_->setObjectName("pagar");
    h->addWidget(pegar_);
    h->addWidget(pagar_);
    v->addLayout(h);
    // dinheiromudou is emitted only when the bank operation succeeds. The labels and buttons are
    // refreshed either way.
    connect(pegar_, &QPushButton::clicked, this, [this] {
        if (pegaemprestimo(m_, time_)) emit dinheiromudou();
        atualiza();
    });
    connect(pagar_, &QPushButton::clicked, this, [this] {
        if (pagaemprestimo(m_, time_)) emit dinheiromudou();
        atualiza();
    });
    fechar(this, v);
    atualiza();
    aplicafundo(this, "img/f01.bmp");
    escalatela(this);
    // Wide enough for both buttons' texts, in the type they are drawn with.
    for (QPushButton* b : {pegar_, pagar_})
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 24);
    // activate applies the new minimum widths first, so sizeHint includes them. expandedTo only
    // lets the window grow.
    v->activate();
    resize(size().expandedTo(sizeHint()));
}

void TelaEmprestimo::atualiza() {
    const bool valido = timevalido(m_, time_);
    const int32_t caixa = valido ? m_.times[static_cast<size_t>(time_)].dinheiro : 0;
    const int32_t divida = valido ? m_.financas[static_cast<size_t>(time_)].emprestimo : 0;
    dinheiro_->setText(qs(textodinheiromil(caixa)));
    // A debt of zero or less is shown, and used for interest, as 0.
    emprestimo_->setText(qs(textodinheiromil(divida > 0 ? divida : 0)));
    juros_->setText(qs(textodinheiromil(jurossemanais(divida > 0 ? divida : 0))));
    pegar_->setEnabled(podepegaremprestimo(m_, time_));
    pagar_->setEnabled(podepagaremprestimo(m_, time_));
}

}  // namespace tarvello
