#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QSplitter;
class QTextBrowser;
class QTreeWidget;

namespace tarvello {

// "Manual do jogo": the player's guide in a window of its own, with its pictures, a table of
// contents built from its headings and a search field. The text and pictures are built into the
// program, so the window works wherever the game runs.
class TelaManual : public QDialog {
    Q_OBJECT
public:
    explicit TelaManual(QWidget* parent = nullptr);

    // Scrolls to the heading whose text is `titulo`; false when there is none.
    bool vaiparatitulo(const QString& titulo);
    // Finds the next occurrence of `texto` after the cursor, wrapping to the top once; false
    // when the manual does not hold it (the field then turns red).
    bool busca(const QString& texto);

private:
    void montasumario();
    // Gives the contents the width of their longest name.
    void ajustasumario();
    void seguelink(const QUrl& url);
    void rolaate(int posicao);

    QTextBrowser* texto_;
    QTreeWidget* sumario_;
    QSplitter* divisor_;
    QLineEdit* busca_;
    QLabel* aviso_;
};

// Opens the manual window, or brings the one already open to the front.
void abremanual(QWidget* pai);

}  // namespace tarvello
