/*
 * Helpers shared by the game's windows: scaling fonts and sizes to the screen resolution, a
 * background image, centring, opening a screen modally over the one below, a "Fechar" button, bold
 * title labels, alternating row colours, Brazilian Portuguese translations, and the message boxes
 * and yes/no questions. The messages and questions go through static replaceable hooks, so
 * whatever is stored in a hook is what every later call shows.
 */
#include "ui/tela.h"

#include <algorithm>

#include <QDialog>
#include <QFile>
#include <QShortcut>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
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

namespace tarvello {

// Known resolutions scale by width over 800, so 1024x768 gives 1.28 and 1600x1200 gives 2.0. Any
// width of 800, and any size not listed, gives 1.0.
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
    // 1280x800 is not in the list, so it gets its own factor of 1.33, not 1280/800 = 1.6.
    if (largura == 1280 && altura == 800) return 133.0 / 100.0;
    return 1.0;
}

void escalatela(QWidget* janela) {
    QScreen* tela = janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
    if (!tela) return;
    const QSize s = tela->size();
    const double f = fatorescala(s.width(), s.height());
    if (f != 1.0) {
        // Only a font with a positive point or pixel size is scaled; otherwise the same font is
        // set back unchanged.
        auto escala = [f](QWidget* w) {
            QFont fonte = w->font();
            if (fonte.pointSizeF() > 0)
                fonte.setPointSizeF(fonte.pointSizeF() * f);
            else if (fonte.pixelSize() > 0)
                fonte.setPixelSize(static_cast<int>(fonte.pixelSize() * f));
            w->setFont(fonte);
        };
        // Children that chose their own size (headings) and grid headers, which take the
        // platform's header font rather than the window's, grow with the window.
        // A child whose size did not follow the window's has a size of its own.
        QList<std::pair<QWidget*, QFont>> antes;
        // The fonts are recorded before the window's own font changes. Setting the window's font
        // passes it down to children without a font of their own, so the comparison afterwards can
        // tell those children apart.
        for (QWidget* w : janela->findChildren<QWidget*>()) antes.append({w, w->font()});
        escala(janela);
        for (const auto& [w, fonte] : antes)
            if (qobject_cast<QHeaderView*>(w) || w->font() == fonte) escala(w);
    }
    // Never larger than the screen: a window wider than its design (the half-time match screen)
    // would otherwise hang over the edges.
    const QRect area = tela->availableGeometry();
    // The resize runs even at factor 1.0, so any window is clamped to the screen's available area.
    janela->resize(std::min(static_cast<int>(janela->width() * f), area.width()),
                   std::min(static_cast<int>(janela->height() * f), area.height()));
}

void aplicafundo(QWidget* janela, const QString& arquivo) {
    // A missing or unreadable image leaves the window as it was, with no message.
    if (!QFile::exists(arquivo)) return;
    QPixmap imagem(arquivo);
    if (imagem.isNull()) return;
    QPalette p = janela->palette();
    p.setBrush(QPalette::Window, QBrush(imagem));
    janela->setPalette(p);
    // Without auto-fill the palette's window brush is not painted, and the image would not show.
    janela->setAutoFillBackground(true);
}

void centraliza(QWidget* janela) {
    QScreen* tela = janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
    if (!tela) return;
    const QRect area = tela->availableGeometry();
    janela->move(area.center() - QPoint(janela->width() / 2, janela->height() / 2));
}

void abrejanela(QWidget* janela) {
    // The window is deleted once closed, so a caller must not use its pointer after closing it.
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
    if (QWidget* pai = janela->parentWidget() ? janela->parentWidget()->window() : nullptr) {
        QScreen* tela = pai->screen() ? pai->screen() : QGuiApplication::primaryScreen();
        const QRect area =
            tela ? tela->availableGeometry() : QRect(0, 0, pai->width(), pai->height());
        // For example, a 640x480 window opened from a 1024x768 one becomes 1024x768, unless the
        // screen's available area is smaller.
        janela->resize(std::min(std::max(janela->width(), pai->width()), area.width()),
                       std::min(std::max(janela->height(), pai->height()), area.height()));
    }
    janela->show();
    // Centring comes after the resize and show, so it uses the window's final size.
    centraliza(janela);
    janela->raise();
    janela->activateWindow();
}

QPushButton* botaofechar(QWidget* janela) {
    auto* b = new QPushButton("Fechar", janela);
    // The object name lets the button be found by that name; the caller still has to place it in a
    // layout.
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
    // Even rows are white and odd rows pale yellow.
    return linha % 2 == 0 ? QColor(255, 255, 255) : QColor(255, 255, 236);
}

GanchoMensagem& ganchomensagem() {
    // The default shows a standard box titled with the application's display name. The hook is
    // returned by reference, so assigning to it replaces what every later message does.
    static GanchoMensagem g = [](QWidget* pai, const QString& texto, Icone icone) {
        const QString titulo = QGuiApplication::applicationDisplayName();
        switch (icone) {
            case Icone::Aviso: QMessageBox::warning(pai, titulo, texto); break;
            case Icone::Erro: QMessageBox::critical(pai, titulo, texto); break;
            case Icone::Informacao: QMessageBox::information(pai, titulo, texto); break;
        }
    };
    return g;
}

void mostramensagem(QWidget* pai, const QString& texto, Icone icone) {
    ganchomensagem()(pai, texto, icone);
}

GanchoPergunta& ganchopergunta() {
    static GanchoPergunta g = [](QWidget* pai, const QString& texto) {
        // No is the default button, so the answer is true only for an explicit Yes.
        return QMessageBox::question(pai, QGuiApplication::applicationDisplayName(), texto,
                                     QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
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
        caixa.exec();
        // True only when the button labelled `sim` was pressed; the other button, or closing the
        // box, gives false.
        return caixa.clickedButton() == s;
    };
    return g;
}

bool pergunta(QWidget* pai, const QString& texto, const QString& sim, const QString& nao) {
    return ganchoperguntabotoes()(pai, texto, sim, nao);
}

bool carregatraducoes() {
    // The default locale is set on every call, even when the translator is already installed.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    static QTranslator* traducao = nullptr;
    // The translator is installed once. A failed load is not remembered, so a later call tries
    // again.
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
