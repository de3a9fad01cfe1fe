#pragma once
// A window over a long piece of work: a text above a progress bar 0..100. The work starts from a
// one-shot timer once the window is on the screen, so that it is painted before the work holds
// the interface; while it runs the bar moves and the window keeps answering the system.
#include <QDialog>

class QLabel;
class QProgressBar;

namespace tarvello {

class JanelaProgresso : public QDialog {
    Q_OBJECT
public:
    int progresso() const;

protected:
    // `espera`: milliseconds between the window showing and the start of the work.
    JanelaProgresso(const QString& texto, int espera, QWidget* parent);

    // The work, run once, the first time the window is shown.
    virtual void trabalha() = 0;
    // The bar to `p`, and the window kept alive while the work goes on.
    void avanca(int p);
    QLabel* rotulo() const { return rotulo_; }
    QProgressBar* barra() const { return barra_; }

    void showEvent(QShowEvent* e) override;

private:
    QLabel* rotulo_;
    QProgressBar* barra_;
    int espera_;
    bool iniciado_ = false;
};

}  // namespace tarvello
