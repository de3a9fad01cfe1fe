#pragma once
// The club world cup's bracket: the two quarter-finals, the semi-finals where the two continental
// champions wait, the final and the third-place match, each with its city and result, and the
// champion once the final is played. Before the draw every place is empty.
#include <QDialog>

class QLabel;

namespace tarvello {

struct Mundo;
class ChaveEliminatoria;

class TelaMundial : public QDialog {
    Q_OBJECT
public:
    static constexpr int kCaixas = 6;

    explicit TelaMundial(const Mundo& m, QWidget* parent = nullptr);

    ChaveEliminatoria* chave() const { return chave_; }
    // The champion's name, empty until the final has been played.
    QString campeao() const;

private:
    ChaveEliminatoria* chave_ = nullptr;
    QLabel* campeao_ = nullptr;
};

}  // namespace tarvello
