#pragma once
// Conventions shared by every window: scaling to the display, tiled backgrounds, centring,
// grid row colours and the game's message boxes.
#include <QColor>
#include <QMargins>
#include <QRect>
#include <QString>
#include <functional>

#include "ui/partes/grade.h"

class QLabel;
class QMessageBox;
class QPushButton;
class QTableWidget;
class QWidget;
class QScreen;

namespace tarvello {

// Windows are designed for a display 800 pixels wide. On a display of a known 4:3 size (or
// 1280x1024) they grow or shrink by width/800; on 1280x800 by 133/100; otherwise not at all.
double fatorescala(int largura, int altura);

// Applies the factor of the display the window is on: fonts and the window's size.
void escalatela(QWidget* janela);

// Tiles `arquivo` (e.g. "img/f01.bmp", relative to the working folder) as the window's
// background when the file exists; leaves the window as it is otherwise.
void aplicafundo(QWidget* janela, const QString& arquivo);

// The window manager's frame around a window: its own once framed, else that of a window
// already framed, else a usual title bar's room (none for a frameless window).
QMargins margensmoldura(const QWidget* janela);

// The part of the window's screen that windows may take (without panels and docks).
QRect areautil(const QWidget* janela);

// Shrinks a window, as far as its layout allows, so that it and its frame fit the screen.
void cabenatela(QWidget* janela);

// Makes a window as tall as its wrapped lines need at its present width (a layout does not do
// it by itself), within the screen; never wider or shorter.
void crescealtura(QWidget* janela);

// Centres a window, frame included, over the window it opens from (else on its screen),
// within the screen.
void centraliza(QWidget* janela);

// Opens a window over the current screen, modal, deleted when closed, centred, in front and
// with the keyboard; Esc closes it, as it closes the game's dialogs.
void abrejanela(QWidget* janela);

// The "Fechar" button of a window (named "fechar"), which closes it.
QPushButton* botaofechar(QWidget* janela);

// A bold heading label named `nome`; `escala` enlarges its font.
QLabel* rotulotitulo(QWidget* pai, const QString& nome, double escala = 1.3);

// Grid rows alternate white and pale yellow.
QColor corlinha(int linha);

// The icon of a message box: news and confirmations are information; a refusal (a choice the
// rules do not allow, input that is not valid) is a warning; a failure (a file that cannot be
// read, written or deleted) is an error.
enum class Icone { Informacao, Aviso, Erro };

// Message box with the game's fixed texts. Everything goes through `ganchomensagem`, which a
// test replaces to see the text and its icon without a modal box blocking it.
using GanchoMensagem = std::function<void(QWidget* pai, const QString& texto, Icone icone)>;
GanchoMensagem& ganchomensagem();
// The message box `mostramensagem` shows, built and grown with the display like the game's
// windows; its button is named "ok".
QMessageBox* caixamensagem(QWidget* pai, const QString& texto, Icone icone);
void mostramensagem(QWidget* pai, const QString& texto, Icone icone = Icone::Informacao);

// Yes/No question with the game's fixed texts; true for "Sim". A test replaces
// `ganchopergunta` to answer without a modal box.
using GanchoPergunta = std::function<bool(QWidget* pai, const QString& texto)>;
GanchoPergunta& ganchopergunta();
bool pergunta(QWidget* pai, const QString& texto);
// The same with the two buttons named by the game ("Aceitar" / "Recusar"); true for the first.
// A test replaces `ganchoperguntabotoes` likewise.
using GanchoPerguntaBotoes =
    std::function<bool(QWidget* pai, const QString& texto, const QString& sim, const QString& nao)>;
GanchoPerguntaBotoes& ganchoperguntabotoes();
bool pergunta(QWidget* pai, const QString& texto, const QString& sim, const QString& nao);

// Qt's own texts (context menus, standard buttons) in Brazilian Portuguese: installs the
// qtbase_pt_BR translation shipped with Qt. False when it is not installed.
bool carregatraducoes();

}  // namespace tarvello
