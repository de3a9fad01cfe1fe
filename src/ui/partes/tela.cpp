#include "ui/partes/tela.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QDialog>
#include <QFile>
#include <QShortcut>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLibraryInfo>
#include <QLocale>
#include <QTableWidget>
#include <QTranslator>
#include <QMessageBox>
#include <QPushButton>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace tarvello {

double fatorescala(int largura, int altura) {
    struct Tamanho {
        int l, a;
    };
    constexpr Tamanho kConhecidos[] = {{640, 480},   {768, 576},  {1024, 768},  {1120, 840},
                                       {1152, 864},  {1280, 960}, {1280, 1024}, {1400, 1050},
                                       {1600, 1200}, {2048, 1536}};
    if (largura == 800) return 1.0;
    for (const Tamanho& t : kConhecidos)
        if (t.l == largura && t.a == altura) return largura / 800.0;
    if (largura == 1280 && altura == 800) return 133.0 / 100.0;
    return 1.0;
}

void escalatela(QWidget* janela) {
    QScreen* tela = janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
    if (!tela) return;
    const QSize s = tela->size();
    const double f = fatorescala(s.width(), s.height());
    // A window is built as a child of the window it opens from and only later made a window:
    // until then it carries the parent's type, already grown by the same factor. The window's
    // type is taken from the application's and grown once; its children that chose their own
    // type (headings) grow only by what the inherited type had not grown yet.
    const QFont antigo = janela->font();
    const QFont app = QApplication::font(janela);
    const bool proprio = janela->testAttribute(Qt::WA_SetFont);
    const double herdado = !proprio && app.pointSizeF() > 0 && antigo.pointSizeF() > 0
                               ? antigo.pointSizeF() / app.pointSizeF()
                               : 1.0;
    if (std::abs(f - 1.0) > 0.01 || std::abs(herdado - 1.0) > 0.01) {
        auto escala = [](QFont fonte, double g) {
            if (fonte.pointSizeF() > 0)
                fonte.setPointSizeF(fonte.pointSizeF() * g);
            else if (fonte.pixelSize() > 0)
                fonte.setPixelSize(static_cast<int>(fonte.pixelSize() * g));
            return fonte;
        };
        const QFont novo = escala(proprio ? antigo : app, f);
        QList<std::pair<QWidget*, QFont>> antes;
        for (QWidget* w : janela->findChildren<QWidget*>()) antes.append({w, w->font()});
        janela->setFont(novo);
        for (const auto& [w, fonte] : antes) {
            // A child that had the window's type but did not follow it (grid headers, labels
            // painted through a style sheet) is given the new type as well.
            if (fonte == antigo && w->font() == antigo)
                w->setFont(novo);
            else if (w->font() == fonte && fonte != antigo)
                w->setFont(escala(fonte, f / herdado));
        }
    }
    janela->resize(static_cast<int>(janela->width() * f), static_cast<int>(janela->height() * f));
    cabenatela(janela);
}

QMargins margensmoldura(const QWidget* janela) {
    const QWidget* w = janela->window();
    if ((w->windowFlags() & Qt::FramelessWindowHint) || w->windowType() == Qt::Popup ||
        w->windowType() == Qt::ToolTip)
        return {};
    auto margens = [](const QWidget* x) {
        const QRect dentro = x->geometry(), fora = x->frameGeometry();
        return QMargins(dentro.left() - fora.left(), dentro.top() - fora.top(),
                        fora.right() - dentro.right(), fora.bottom() - dentro.bottom());
    };
    if (w->isVisible() && w->frameGeometry() != w->geometry()) return margens(w);
    // Before the window manager has framed it, a window takes the frame of one it has already
    // framed: the same manager draws every frame alike.
    for (const QWidget* x : QApplication::topLevelWidgets())
        if (x != w && x->isVisible() && !(x->windowFlags() & Qt::FramelessWindowHint) &&
            x->frameGeometry() != x->geometry())
            return margens(x);
    // No framed window yet: room for a usual title bar and border. Without a window manager
    // (or offscreen) the frame never comes and the room is only lost margin.
    return QGuiApplication::platformName() == "xcb" ? QMargins(4, 30, 4, 4) : QMargins();
}

QRect areautil(const QWidget* janela) {
    const QWidget* w = janela->window();
    QScreen* tela = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return tela ? tela->availableGeometry() : QRect(0, 0, 800, 600);
}

void cabenatela(QWidget* janela) {
    const QRect area = areautil(janela);
    const QMargins m = margensmoldura(janela);
    const int largura = area.width() - m.left() - m.right();
    const int altura = area.height() - m.top() - m.bottom();
    // A window whose layout cannot shrink so far keeps its minimum; its frame still starts
    // on the screen, so its title bar and its top stay in reach.
    if (janela->width() > largura || janela->height() > altura)
        janela->resize(std::max(std::min(janela->width(), largura), janela->minimumWidth()),
                       std::max(std::min(janela->height(), altura), janela->minimumHeight()));
}

void crescealtura(QWidget* janela) {
    QLayout* l = janela->layout();
    if (!l) return;
    l->activate();
    const int altura =
        l->hasHeightForWidth() ? l->totalHeightForWidth(janela->width()) : l->sizeHint().height();
    if (altura <= janela->height()) return;
    janela->resize(janela->width(), altura);
    cabenatela(janela);
}

void aplicafundo(QWidget* janela, const QString& arquivo) {
    if (!QFile::exists(arquivo)) return;
    QPixmap imagem(arquivo);
    if (imagem.isNull()) return;
    QPalette p = janela->palette();
    p.setBrush(QPalette::Window, QBrush(imagem));
    janela->setPalette(p);
    janela->setAutoFillBackground(true);
}

namespace {

// Puts the window's frame at `canto`, the frame's top-left corner.
void movemoldura(QWidget* janela, QPoint canto) {
    if (QWindow* w = janela->windowHandle(); w && janela->isVisible())
        w->setFramePosition(canto);
    else
        janela->move(canto);
}

// The frame within the screen's free area, moved as little as it takes.
QPoint dentrodaarea(QPoint canto, QSize fora, const QRect& area) {
    canto.setX(std::max(area.left(), std::min(canto.x(), area.right() + 1 - fora.width())));
    canto.setY(std::max(area.top(), std::min(canto.y(), area.bottom() + 1 - fora.height())));
    return canto;
}

// The window manager frames a window only after it is shown, and says how thick the frame is
// a moment later. Until then a window is placed with the frame of another window or a guess;
// this watches the window until its frame is known and, if it then sticks out of the screen,
// shrinks and moves it in. It leaves once the frame is known: the player's own moves and
// resizes are his.
class GuardaMoldura : public QObject {
public:
    explicit GuardaMoldura(QWidget* janela) : QObject(janela) {
        setObjectName("guardamoldura");
        janela->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* janela = static_cast<QWidget*>(o);
        if (e->type() != QEvent::Show && e->type() != QEvent::Move && e->type() != QEvent::Resize &&
            e->type() != QEvent::WindowStateChange)
            return false;
        if (!janela->isVisible() || janela->frameGeometry() == janela->geometry()) return false;
        janela->removeEventFilter(this);
        deleteLater();
        if (janela->isMaximized() || janela->isFullScreen()) return false;
        const QRect area = areautil(janela);
        if (!area.contains(janela->frameGeometry())) {
            cabenatela(janela);
            const QSize fora = janela->size().grownBy(margensmoldura(janela));
            movemoldura(janela, dentrodaarea(janela->frameGeometry().topLeft(), fora, area));
        }
        return false;
    }
};

}  // namespace

void centraliza(QWidget* janela) {
    // A window not shown yet is placed at the size it will show at: its layout grows it to
    // what its lines need, and a dialog that never set its size would otherwise be centred
    // as a speck and then grow down and right from the middle of the screen.
    if (!janela->isVisible() && janela->layout())
        janela->resize(janela->size().expandedTo(janela->minimumSizeHint()));
    cabenatela(janela);
    const QRect area = areautil(janela);
    const QMargins m = margensmoldura(janela);
    const QSize fora = janela->size().grownBy(m);
    // Over the window it opens from when there is one, else in the middle of the screen; the
    // whole frame within the screen either way.
    const QWidget* pai = janela->parentWidget() ? janela->parentWidget()->window() : nullptr;
    // The window system hears of a window just moved before its widget does: the start menu,
    // centred a moment ago, still reads the corner it was shown in.
    const QWindow* w = pai ? pai->windowHandle() : nullptr;
    const QPoint centro = !pai || !pai->isVisible() ? area.center()
                          : w                       ? w->frameGeometry().center()
                                                    : pai->frameGeometry().center();
    movemoldura(
        janela,
        dentrodaarea(centro - QPoint((fora.width() - 1) / 2, (fora.height() - 1) / 2), fora, area));
    if (janela->frameGeometry() == janela->geometry() &&
        !janela->findChild<QObject*>("guardamoldura", Qt::FindDirectChildrenOnly))
        new GuardaMoldura(janela);
}

void abrejanela(QWidget* janela) {
    janela->setAttribute(Qt::WA_DeleteOnClose);
    janela->setWindowFlag(Qt::Window);
    janela->setWindowModality(Qt::ApplicationModal);
    // Dialogs close with Esc by themselves; plain windows need to be told.
    if (!qobject_cast<QDialog*>(janela)) {
        auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), janela);
        QObject::connect(esc, &QShortcut::activated, janela, &QWidget::close);
    }
    // A screen opened over another covers it: at least the size of the window it opens from,
    // within the screen, so nothing of the screen below shows around it.
    if (QWidget* pai = janela->parentWidget() ? janela->parentWidget()->window() : nullptr)
        janela->resize(janela->size().expandedTo(pai->size()));
    janela->show();
    centraliza(janela);
    janela->raise();
    janela->activateWindow();
}

QPushButton* botaofechar(QWidget* janela) {
    auto* b = new QPushButton("Fechar", janela);
    b->setObjectName("fechar");
    QObject::connect(b, &QPushButton::clicked, janela, &QWidget::close);
    return b;
}

QLabel* rotulotitulo(QWidget* pai, const QString& nome, double escala) {
    auto* r = new QLabel(pai);
    r->setObjectName(nome);
    QFont f = r->font();
    f.setBold(true);
    if (escala != 1.0) f.setPointSizeF(f.pointSizeF() * escala);
    r->setFont(f);
    return r;
}

QColor corlinha(int linha) {
    return linha % 2 == 0 ? QColor(255, 255, 255) : QColor(255, 255, 236);
}

QMessageBox* caixamensagem(QWidget* pai, const QString& texto, Icone icone) {
    const QMessageBox::Icon i = icone == Icone::Aviso  ? QMessageBox::Warning
                                : icone == Icone::Erro ? QMessageBox::Critical
                                                       : QMessageBox::Information;
    auto* caixa = new QMessageBox(i, QGuiApplication::applicationDisplayName(), texto,
                                  QMessageBox::NoButton, pai);
    caixa->addButton(QMessageBox::Ok)->setObjectName("ok");
    escalatela(caixa);
    return caixa;
}

GanchoMensagem& ganchomensagem() {
    static GanchoMensagem g = [](QWidget* pai, const QString& texto, Icone icone) {
        std::unique_ptr<QMessageBox> caixa(caixamensagem(pai, texto, icone));
        caixa->exec();
    };
    return g;
}

void mostramensagem(QWidget* pai, const QString& texto, Icone icone) {
    ganchomensagem()(pai, texto, icone);
}

GanchoPergunta& ganchopergunta() {
    static GanchoPergunta g = [](QWidget* pai, const QString& texto) {
        QMessageBox caixa(QMessageBox::Question, QGuiApplication::applicationDisplayName(), texto,
                          QMessageBox::Yes | QMessageBox::No, pai);
        caixa.setDefaultButton(QMessageBox::No);
        escalatela(&caixa);
        return caixa.exec() == QMessageBox::Yes;
    };
    return g;
}

bool pergunta(QWidget* pai, const QString& texto) { return ganchopergunta()(pai, texto); }

GanchoPerguntaBotoes& ganchoperguntabotoes() {
    static GanchoPerguntaBotoes g = [](QWidget* pai, const QString& texto, const QString& sim,
                                       const QString& nao) {
        QMessageBox caixa(QMessageBox::Question, QGuiApplication::applicationDisplayName(), texto,
                          QMessageBox::NoButton, pai);
        QPushButton* s = caixa.addButton(sim, QMessageBox::YesRole);
        caixa.addButton(nao, QMessageBox::NoRole);
        escalatela(&caixa);
        caixa.exec();
        return caixa.clickedButton() == s;
    };
    return g;
}

bool pergunta(QWidget* pai, const QString& texto, const QString& sim, const QString& nao) {
    return ganchoperguntabotoes()(pai, texto, sim, nao);
}

bool carregatraducoes() {
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    static QTranslator* traducao = nullptr;
    if (traducao) return true;
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load("qtbase_pt_BR", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    traducao = t;
    return true;
}

}  // namespace tarvello
