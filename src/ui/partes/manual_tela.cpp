/*
 * Shows the built-in markdown manual in a dialog: the constructor lays out a search bar, a
 * splitter with a contents tree and a text browser, and a close button, then loads the manual,
 * builds the tree from its headings and sizes the tree's pane. Each tree item and each in-document
 * link ends in rolaate, which scrolls to a block position; searching moves the browser's cursor
 * forward and wraps once. abremanual keeps one window for the whole program.
 */
#include "ui/partes/manual_tela.h"

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTextBlock>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/partes/tela.h"

namespace tarvello {
namespace {

constexpr const char* kFonteManual = ":/docs/manual.md";

// The anchor a markdown heading gets in links such as [Energia](#energia-e-rodízio): lower
// case, blanks as hyphens, punctuation dropped.
QString ancora(const QString& titulo) {
    QString r;
    // Accented letters count as letters, so "Energia e rodízio" becomes "energia-e-rodízio", and
    // "Táticas: 4-4-2" loses its colon and becomes "táticas-4-4-2".
    for (const QChar c : titulo.toLower()) {
        if (c.isLetterOrNumber() || c == '-' || c == '_')
            r += c;
        else if (c.isSpace())
            r += '-';
    }
    return r;
}

}  // namespace

TelaManual::TelaManual(QWidget* parent) : QDialog(parent) {
    setObjectName("manual");
    setWindowTitle("Manual do jogo");
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    auto* v = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    barra->addWidget(new QLabel("Buscar:", this));
    busca_ = new QLineEdit(this);
    busca_->setObjectName("busca");
    busca_->setPlaceholderText("palavra a procurar no manual");
    barra->addWidget(busca_, 1);
    auto* proximo = new QPushButton("Próximo", this);
    proximo->setObjectName("proximo");
    barra->addWidget(proximo);
    aviso_ = new QLabel(this);
    aviso_->setObjectName("aviso");
    barra->addWidget(aviso_);
    v->addLayout(barra);

    auto* divisor = new QSplitter(this);
    sumario_ = new QTreeWidget(divisor);
    sumario_->setObjectName("sumario");
    sumario_->setHeaderLabel("Sumário");
    texto_ = new QTextBrowser(divisor);
    texto_->setObjectName("texto");
    // Links are not followed by the browser itself; anchorClicked hands each one to seguelink.
    texto_->setOpenLinks(false);
    divisor->addWidget(sumario_);
    divisor->addWidget(texto_);
    divisor->setStretchFactor(1, 3);
    divisor_ = divisor;
    v->addWidget(divisor, 1);
    auto* fechar = new QPushButton("Fechar", this);
    fechar->setObjectName("fechar");
    auto* baixo = new QHBoxLayout;
    baixo->addStretch();
    baixo->addWidget(fechar);
    v->addLayout(baixo);

    QFile f(kFonteManual);
    if (f.open(QIODevice::ReadOnly)) {
        // Pictures are named relative to the manual, as on the project's pages.
        texto_->document()->setBaseUrl(QUrl("qrc:/docs/"));
        texto_->document()->setMarkdown(QString::fromUtf8(f.readAll()));
        texto_->moveCursor(QTextCursor::Start);  // the reader starts at the title
    } else {
        // This text has no headings, so the contents tree stays empty.
        texto_->setPlainText("O manual não foi encontrado neste programa.");
    }
    // Needs the loaded document, since the tree is read from its blocks.
    montasumario();

    connect(sumario_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { rolaate(item->data(0, Qt::UserRole).toInt()); });
    connect(texto_, &QTextBrowser::anchorClicked, this, &TelaManual::seguelink);
    connect(busca_, &QLineEdit::returnPressed, this, [this] { busca(busca_->text()); });
    connect(proximo, &QPushButton::clicked, this, [this] { busca(busca_->text()); });
    // Any edit clears the red field and the "Não encontrado" note left by a failed search.
    connect(busca_, &QLineEdit::textChanged, this, [this] {
        busca_->setStyleSheet({});
        aviso_->clear();
    });
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
        busca_->setFocus();
        busca_->selectAll();
    });
    connect(fechar, &QPushButton::clicked, this, &QDialog::close);
    resize(1140, 760);
    escalatela(this);
    // Runs after resize and escalatela, since the pane is capped at half the window's final width.
    ajustasumario();
}

void TelaManual::ajustasumario() {
    // The contents as wide as their longest chapter name (sections and their parts), up to
    // half the window; the text takes the rest.
    const QFontMetrics fm = sumario_->fontMetrics();
    int largura = fm.horizontalAdvance(sumario_->headerItem()->text(0));
    for (int i = 0; i < sumario_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* secao = sumario_->topLevelItem(i);
        largura = std::max(largura, sumario_->indentation() + fm.horizontalAdvance(secao->text(0)));
        for (int k = 0; k < secao->childCount(); ++k)
            largura = std::max(largura, 2 * sumario_->indentation() +
                                            fm.horizontalAdvance(secao->child(k)->text(0)));
    }
    // Room is added for the frame on both sides, a vertical scroll bar and two average characters
    // of margin.
    largura += 2 * sumario_->frameWidth() +
               sumario_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
               fm.averageCharWidth() * 2;
    largura = std::min(largura, width() / 2);
    // The text pane gets the rest, at least 1 pixel.
    divisor_->setSizes({largura, std::max(width() - largura, 1)});
}

void TelaManual::montasumario() {
    sumario_->clear();
    QTreeWidgetItem* secao = nullptr;
    for (QTextBlock b = texto_->document()->begin(); b.isValid(); b = b.next()) {
        const int nivel = b.blockFormat().headingLevel();
        // The title, the manual's own list of chapters and the finer levels stay out.
        if (nivel < 2 || nivel > 3 || (nivel == 2 && b.text() == "Sumário")) continue;
        QTreeWidgetItem* item =
            nivel == 2 || !secao ? new QTreeWidgetItem(sumario_) : new QTreeWidgetItem(secao);
        item->setText(0, b.text());
        // The block's character position is what rolaate later scrolls to.
        item->setData(0, Qt::UserRole, b.position());
        if (nivel == 2) secao = item;
    }
}

void TelaManual::rolaate(int posicao) {
    const QTextBlock b = texto_->document()->findBlock(posicao);
    if (!b.isValid()) return;
    QTextCursor c(b);
    texto_->setTextCursor(c);
    const QRectF r = texto_->document()->documentLayout()->blockBoundingRect(b);
    // The scroll bar is set to the block's top so that the heading sits at the top of the view.
    texto_->verticalScrollBar()->setValue(static_cast<int>(r.top()));
}

bool TelaManual::vaiparatitulo(const QString& titulo) {
    for (QTextBlock b = texto_->document()->begin(); b.isValid(); b = b.next())
        if (b.blockFormat().headingLevel() > 0 &&
            (b.text() == titulo || ancora(b.text()) == titulo)) {
            rolaate(b.position());
            return true;
        }
    return false;
}

void TelaManual::seguelink(const QUrl& url) {
    // Web links go to the system browser; a link with a fragment goes to its heading, and any
    // other link does nothing.
    if (url.scheme() == "http" || url.scheme() == "https") {
        QDesktopServices::openUrl(url);
        return;
    }
    if (url.hasFragment()) vaiparatitulo(url.fragment(QUrl::FullyDecoded));
}

bool TelaManual::busca(const QString& texto) {
    // A blank or all-space search leaves the field and the note untouched.
    if (texto.trimmed().isEmpty()) return false;
    // The search runs forward from the cursor, so pressing again moves to the next occurrence.
    bool achou = texto_->find(texto);
    if (!achou) {
        // From the top once more: the search goes round the manual.
        texto_->moveCursor(QTextCursor::Start);
        // If this second try fails too, the cursor is left at the top.
        achou = texto_->find(texto);
    }
    busca_->setStyleSheet(achou ? QString() : "background: #ffd0d0");
    aviso_->setText(achou ? QString() : "Não encontrado");
    return achou;
}

void abremanual(QWidget* pai) {
    // One manual window for the whole program: asking again brings it forward.
    static QPointer<TelaManual> aberto;
    // The QPointer turns null once the window closes and deletes itself, so the next call builds a
    // new one.
    if (!aberto) {
        // A window of its own: it stays open while the screens it was opened from come and go.
        (void)pai;
        aberto = new TelaManual(nullptr);
        aberto->setAttribute(Qt::WA_DeleteOnClose);
        aberto->setWindowFlag(Qt::Window);
        aberto->show();
        centraliza(aberto);
    }
    aberto->show();
    aberto->raise();
    aberto->activateWindow();
}

}  // namespace tarvello
