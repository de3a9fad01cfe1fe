/*
 * The "Carregar jogo" dialog lists the save files that listasalvos finds under raiz_, shows a
 * preview of the selected one, and loads or deletes it. Selecting a row runs mostraprevia, which
 * reads the file's header for coach, club, year and competition, then loads the whole game to add
 * the date and every human coach. "Carregar" loads the file again into mundo_ and accepts the
 * dialog, so the caller takes the world through entregamundo, which leaves mundo_ empty. "Apagar "
 * removes the file first and drops its row only if that worked.
 */
#include "newgame/screens/carregar_jogo_tela.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "club/plantel_textos.h"
#include "database/jogosalvo.h"
#include "model/hoje.h"
#include "model/mundo.h"
#include "newgame/salvamento.h"
#include "ui/partes/tela.h"

namespace tarvello {
namespace fs = std::filesystem;

TelaCarregarJogo::TelaCarregarJogo(fs::path raiz, uint64_t semente, QWidget* pai)
    : QDialog(pai), raiz_(std::move(raiz)), semente_(semente) {
    setObjectName("TForm21");
    setWindowTitle("Carregar jogo");
    setModal(true);
    auto* v = new QVBoxLayout(this);
    auto* meio = new QHBoxLayout;
    grade_ = new QTableWidget(0, 1, this);
    grade_->setObjectName("arquivos");
    auto* h = new QTableWidgetItem("Arquivo");
    // The UserRole key, not the header text, is what coluna() matches.
    h->setData(Qt::UserRole, QStringLiteral("nxarquivo"));
    grade_->setHorizontalHeaderItem(0, h);
    grade_->horizontalHeader()->setStretchLastSection(true);
    grade_->verticalHeader()->hide();
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    meio->addWidget(grade_, 1);

    auto* previa = new QFormLayout;
    tecnico_ = new QLabel(this);
    tecnico_->setObjectName("tecnico");
    time_ = new QLabel(this);
    time_->setObjectName("time");
    ano_ = new QLabel(this);
    ano_->setObjectName("ano");
    competicao_ = new QLabel(this);
    competicao_->setObjectName("competicao");
    data_ = new QLabel(this);
    data_->setObjectName("data");
    tecnicos_ = new QLabel(this);
    tecnicos_->setObjectName("tecnicos");
    invalido_ = new QLabel(this);
    invalido_->setObjectName("invalido");
    previa->addRow("Técnico:", tecnico_);
    previa->addRow("Time:", time_);
    previa->addRow("Ano:", ano_);
    previa->addRow("Competição:", competicao_);
    previa->addRow("Data:", data_);
    previa->addRow("Técnicos:", tecnicos_);
    previa->addRow(invalido_);
    meio->addLayout(previa, 1);
    v->addLayout(meio);

    auto* botoes = new QHBoxLayout;
    auto* carregar = new QPushButton("Carregar", this);
    carregar->setObjectName("carregar");
    auto* cancelar = new QPushButton("Cancelar", this);
    cancelar->setObjectName("cancelar");
    auto* apagar = new QPushButton("Apagar ", this);
    apagar->setObjectName("apagar");
    botoes->addWidget(carregar);
    botoes->addWidget(cancelar);
    botoes->addStretch();
    botoes->addWidget(apagar);
    v->addLayout(botoes);
    connect(carregar, &QPushButton::clicked, this, &TelaCarregarJogo::carregar);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(apagar, &QPushButton::clicked, this, &TelaCarregarJogo::apagar);
    // This connection has to exist before lista() runs, because selecting row 0 there is what
    // fills the preview.
    connect(grade_, &QTableWidget::itemSelectionChanged, this, &TelaCarregarJogo::mostraprevia);
    // A double-click loads the row it selects; carregar ignores the cell coordinates and uses the
    // current row.
    connect(grade_, &QTableWidget::cellDoubleClicked, this, &TelaCarregarJogo::carregar);
    resize(620, 320);
    lista();
    escalatela(this);
}

TelaCarregarJogo::~TelaCarregarJogo() = default;

std::unique_ptr<Mundo> TelaCarregarJogo::entregamundo() { return std::move(mundo_); }

int TelaCarregarJogo::coluna(const QString& chave) const {
    // The header items are compared one by one on their UserRole key, so an unknown key scans
    // every column and gives -1.
    for (int c = 0; c < grade_->columnCount(); ++c)
        if (grade_->horizontalHeaderItem(c)->data(Qt::UserRole).toString() == chave) return c;
    return -1;
}

void TelaCarregarJogo::lista() {
    // One row per name, in listasalvos' order, with backgrounds alternating by row index through
    // corlinha.
    const auto nomes = listasalvos(raiz_);
    grade_->setRowCount(static_cast<int>(nomes.size()));
    for (int i = 0; i < static_cast<int>(nomes.size()); ++i) {
        auto* it = new QTableWidgetItem(QString::fromStdString(nomes[static_cast<size_t>(i)]));
        it->setBackground(corlinha(i));
        grade_->setItem(i, 0, it);
    }
    if (!nomes.empty())
        grade_->selectRow(0);
    else
        mostraprevia();
}

fs::path TelaCarregarJogo::selecionado() const {
    const int l = grade_->currentRow();
    // An empty path means there is nothing to act on; every caller returns on it.
    if (l < 0 || !grade_->item(l, 0)) return {};
    return pastasalvos(raiz_) / grade_->item(l, 0)->text().toStdString();
}

void TelaCarregarJogo::mostraprevia() {
    // All seven labels are cleared first, so a file that cannot be read leaves nothing of the
    // previous preview.
    for (QLabel* l : {tecnico_, time_, ano_, competicao_, data_, tecnicos_, invalido_}) l->clear();
    const fs::path arquivo = selecionado();
    if (arquivo.empty()) return;
    const auto e = lecabecalhojogo(arquivo);
    if (!e) return;  // a file that cannot be read shows nothing
    // The validity mark is checked before any other header field is shown.
    if (e->marcavalida != kMarcaValida) {
        invalido_->setText("arquivo inválido");
        return;
    }
    tecnico_->setText(QString::fromStdString(e->nometecnicosalvo.utf8()));
    time_->setText(QString::fromStdString(e->nometimesalvo.utf8()));
    // The season is stored as an offset from 2007: temporada 3 shows 2010.
    ano_->setText(QString::number(2007LL + e->temporada));
    competicao_->setText(QString::fromStdString(descricaosalvo(*e)));
    // In a shared game the file's own coach is only the one whose turn it was: the whole game
    // is read to list every coach and the date it stopped on.
    const JogoCarregado c = carregajogo(arquivo, semente_);
    // If the full load fails, only the header fields stay filled. On success the loaded world is
    // dropped when c leaves scope.
    if (!c.mundo) return;
    data_->setText(QString::fromStdString(textodatacurta(datahoje(*c.mundo))));
    QStringList nomes;
    for (const std::string& t : tecnicossalvos(*c.mundo)) nomes << QString::fromStdString(t);
    tecnicos_->setText(nomes.join('\n'));
}

void TelaCarregarJogo::carregar() {
    const fs::path arquivo = selecionado();
    if (arquivo.empty()) return;
    // The wait cursor is restored before any message box, so the message is not shown under a busy
    // cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    JogoCarregado c = carregajogo(arquivo, semente_);
    QApplication::restoreOverrideCursor();
    if (!c.mundo) {
        // Nothing was replaced: the start menu (and any game) is as it was.
        mostramensagem(this, QString::fromStdString(c.erro), Icone::Erro);
        return;
    }
    // The world is stored before accept() so that entregamundo can hand it over once the dialog
    // closes.
    mundo_ = std::move(c.mundo);
    accept();
}

void TelaCarregarJogo::apagar() {
    // The row index is taken before anything is removed, because it names the row to drop
    // afterwards.
    const int l = grade_->currentRow();
    const fs::path arquivo = selecionado();
    if (arquivo.empty()) return;
    if (!pergunta(this, "Deseja apagar mesmo o arquivo?")) return;
    std::error_code ec;
    // remove returns false when no file was there, so both a false result and an error code count
    // as failure.
    if (!fs::remove(arquivo, ec) || ec) {
        // The row stays: the file is still there.
        mostramensagem(this, "Não foi possível apagar o arquivo.", Icone::Erro);
        return;
    }
    grade_->removeRow(l);
    // After the row goes, the preview is rebuilt for whatever row is current now, or cleared if
    // none is left.
    mostraprevia();
}

}  // namespace tarvello
