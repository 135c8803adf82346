// TStatusBar: a status bar with one text area (SimpleText) and a size grip
// at its right end.
#pragma once

#include <QStatusBar>

class QLabel;

class TStatusBar : public QStatusBar {
    Q_OBJECT
    Q_PROPERTY(QString SimpleText READ SimpleText WRITE SetSimpleText)
public:
    explicit TStatusBar(QWidget* parent = nullptr);

    QString SimpleText() const;
    void SetSimpleText(const QString& texto);

private:
    QLabel* texto_;
};
