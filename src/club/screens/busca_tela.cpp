/*
 * Searches players across the world: the filters on screen become a TFiltroBusca, buscajogadores
 * returns the matching player indices, and these fill a sortable grid whose hidden column 6 keeps
 * each row's player index. Double-clicking a row opens the club screen of that player's club with
 * him selected, passes its elencomudou signal on, and runs the search again when it closes, so a
 * purchase shows at once. Numeric columns use CelulaNumero so that sorting follows the value
 * rather than the text.
 */
#include "club/screens/busca_tela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "club/busca.h"
#include "club/financas.h"
#include "club/screens/clubes_tela.h"
#include "model/mundo.h"
#include "model/tipos.h"
#include "ui/partes/clube_tela.h"
#include "ui/partes/tela.h"
#include "ui/partes/grade.h"

namespace tarvello {

namespace {

// A cell that sorts by its number rather than its text ("1 234 k" after "987 k").
class CelulaNumero : public QTableWidgetItem {
public:
    // The value is kept under Qt::UserRole, where operator< reads it.
    CelulaNumero(const QString& texto, qint64 valor) : QTableWidgetItem(texto) {
        setData(Qt::UserRole, valor);
    }
    // Text order would put "1 234 k" before "987 k"; comparing the stored numbers, 987 sorts
    // before 1234.
    bool operator<(const QTableWidgetItem& o) const override {
        return data(Qt::UserRole).toLongLong() < o.data(Qt::UserRole).toLongLong();
    }
};

}  // namespace

TelaBusca::TelaBusca(Mundo& m, int meuclube, QWidget* parent)
    : QDialog(parent), m_(m), meuclube_(meuclube) {
    setObjectName("busca");
    setWindowTitle("Busca de Jogadores");
    setModal(true);
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    auto lista = [&](const char* nome, const QStringList& itens) {
        auto* c = new QComboBox(this);
        c->setObjectName(nome);
        c->addItems(itens);
        return c;
    };
    nome_ = new QLineEdit(this);
    nome_->setObjectName("nome");
    QStringList posicoes{"Qualquer"};
    // "Qualquer" takes index 0, so each position sits one row below its code; busca subtracts 1,
    // which makes "Qualquer" -1.
    for (int p = 0; p < kNumPosicoes; ++p) posicoes << qtexto(nomeposicao(p));
    posicao_ = lista("posicao", posicoes);
    forca_ = lista("forca", {"1..10", "11..30", "31..50", "51..100", "Qualquer"});
    // Index 4 is "Qualquer", so strength does not filter at first; age starts the same way with
    // index 3.
    forca_->setCurrentIndex(4);
    idade_ = lista("idade", {"16..25", "26..36", "37>", "Qualquer"});
    idade_->setCurrentIndex(3);
    valor_ =
        lista("valor", {"até 100 mil", "100 mil a 500 mil", "500 mil a 1 milhão", "1 a 3 milhões",
                        "3 a 5 milhões", "5 a 10 milhões", "acima de 10 milhões", "Qualquer"});
    // The value list starts on index kFaixasValor - 1; busca passes the index unchanged as
    // f.valor.
    valor_->setCurrentIndex(kFaixasValor - 1);
    QStringList habilidades{"Qualquer"};
    // Characteristics 0..13 follow "Qualquer" at index 0, offset by one like the positions.
    for (int h = 0; h <= 13; ++h) habilidades << qtexto(nomehabilidade(h));
    hab1_ = lista("habilidade1", habilidades);
    hab2_ = lista("habilidade2", habilidades);
    nacionalidade_ = lista("nacionalidade", {"Qualquer"});
    // Each item carries its country code as data, so busca reads the code rather than the row
    // number.
    for (int p = 0; p < kNumPaises; ++p) nacionalidade_->addItem(qtexto(nomepais(p)), p);
    pais_ = lista("pais", {"Qualquer"});
    // One item per league, each carrying the league's country code.
    for (const TLiga& l : m.ligas) pais_->addItem(qtexto(nomepais(l.pais)), l.pais);
    avenda_ = new QCheckBox("Só mostrar jogadores à venda", this);
    avenda_->setObjectName("soavenda");
    estrelas_ = new QCheckBox("Só mostrar jogadores com estrela", this);
    estrelas_->setObjectName("soestrelas");
    int r = 0;
    // Places label and field pairs two per grid row: r = 0 goes to row 0, columns 0 and 1; r = 1
    // to row 0, columns 2 and 3; r = 2 to row 1, columns 0 and 1.
    auto linha = [&](const char* rotulo, QWidget* w) {
        g->addWidget(new QLabel(rotulo, this), r / 2, (r % 2) * 2);
        g->addWidget(w, r / 2, (r % 2) * 2 + 1);
        ++r;
    };
    linha("Nome:", nome_);
    linha("Posição:", posicao_);
    linha("Força:", forca_);
    linha("Idade:", idade_);
    linha("Valor:", valor_);
    linha("Nacionalidade:", nacionalidade_);
    linha("Característica 1:", hab1_);
    linha("Característica 2:", hab2_);
    // The custom league has one country: the filter says nothing there.
    const bool personalizado = m.ligas.size() == 1 && m.ligas[0].pais == kNumPaises - 1;
    if (!personalizado)
        linha("Só mostrar jogadores atuando no(a):", pais_);
    else
        pais_->hide();
    v->addLayout(g);
    auto* marcas = new QHBoxLayout;
    marcas->addWidget(avenda_);
    marcas->addWidget(estrelas_);
    auto* buscar = new QPushButton("Buscar", this);
    buscar->setObjectName("buscar");
    marcas->addWidget(buscar);
    v->addLayout(marcas);
    total_ = new QLabel(this);
    total_->setObjectName("total");
    v->addWidget(total_);
    grade_ = new QTableWidget(this);
    grade_->setObjectName("resultado");
    preparagrade(grade_, {"Nome", "P", "F", "Idade", "Valor", "Clube", "id"});
    // The hidden column holds the player index that indicedalinha reads back.
    grade_->setColumnHidden(6, true);
    // A click on a column title sorts the players by it.
    grade_->setSortingEnabled(true);
    v->addWidget(grade_, 1);
    auto* fechar = new QPushButton("Fechar", this);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    v->addWidget(fechar);
    connect(buscar, &QPushButton::clicked, this, &TelaBusca::busca);
    connect(nome_, &QLineEdit::returnPressed, this, &TelaBusca::busca);
    connect(grade_, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) {
        // The index comes from the hidden column, so it stays right after the rows have been
        // sorted.
        const int j = indicedalinha(grade_, linha, 6);
        // Index 0 and out-of-range indices open nothing.
        if (j <= 0 || j >= static_cast<int>(m_.jogadores.size())) return;
        TelaClubes t(m_, m_.jogadores[static_cast<size_t>(j)].time, meuclube_, this);
        t.selecionajogador(j);
        connect(&t, &TelaClubes::elencomudou, this, &TelaBusca::elencomudou);
        t.exec();
        // The search runs again after the club screen closes, so sales and purchases made there
        // show in the results.
        busca();
    });
    resize(720, 560);
    escalatela(this);
}

void TelaBusca::busca() {
    TFiltroBusca f;
    f.nome = nome_->text().trimmed().toStdString();
    // Subtracting 1 turns "Qualquer" into -1, the same for both characteristics.
    f.posicao = posicao_->currentIndex() - 1;
    // Strength, age and value go to the filter as raw list indices, with "Qualquer" as the last
    // index of each list.
    f.forca = forca_->currentIndex();
    f.idade = idade_->currentIndex();
    f.valor = valor_->currentIndex();
    f.habilidade1 = hab1_->currentIndex() - 1;
    f.habilidade2 = hab2_->currentIndex() - 1;
    f.nacionalidade =
        nacionalidade_->currentIndex() > 0 ? nacionalidade_->currentData().toInt() : -1;
    f.pais = pais_->currentIndex() > 0 ? pais_->currentData().toInt() : -1;
    f.soavenda = avenda_->isChecked();
    f.soestrelas = estrelas_->isChecked();
    const std::vector<int> achados = buscajogadores(m_, f);
    // The count text is written before the grid is filled.
    total_->setText(QString::fromStdString(textoencontrados(achados.size())));
    grade_->setSortingEnabled(false);  // rows are filled in place, then sorted once
    grade_->setRowCount(static_cast<int>(achados.size()));
    for (int r = 0; r < static_cast<int>(achados.size()); ++r) {
        const int idx = achados[static_cast<size_t>(r)];
        const TJogador& j = m_.jogadores[static_cast<size_t>(idx)];
        grade_->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(j.nome.utf8())));
        grade_->setItem(r, 1,
                        new QTableWidgetItem(QString(QChar(letraposicao(j.posicaooriginal)))));
        grade_->setItem(r, 2, new CelulaNumero(QString::number(j.forca), j.forca));
        grade_->setItem(r, 3, new CelulaNumero(QString::number(j.idade), j.idade));
        grade_->setItem(r, 4, new CelulaNumero(QString::fromStdString(formatak(j.passe)), j.passe));
        grade_->setItem(r, 5, new QTableWidgetItem(nomeclube(m_, j.time)));
        grade_->setItem(r, 6, new QTableWidgetItem(QString::number(idx)));
    }
    grade_->setSortingEnabled(true);
    // Rows are coloured after sorting, since sorting moves them.
    pintalinhas(grade_);
}

}  // namespace tarvello
