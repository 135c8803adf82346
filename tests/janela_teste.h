// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TTesteJanela: what the tests that drive the whole window start from. The
// test object is started as the program starts; numbers are read and written
// as in Brazil; every test function gets a new window, shown and active, in
// janela_, deleted after it, and its controls, found by name, in controles_.
#pragma once

#include "ControlesRemocao.h"
#include "Remocao.h"
#include "apoio.h"
#include "Geometria.h"
#include "oglview.h"

#include <QLocale>
#include <QObject>
#include <QTest>

#include <optional>

class TTesteJanela : public QObject {
    Q_OBJECT
public:
    static void initMain() { TOGLView::PreparaAplicacao(); }

protected:
    TFormRemocao* janela_ = nullptr;
    std::optional<TControlesRemocao> controles_;

private slots:
    void initTestCase()
    {
        ConfiguraPontoFlutuante();
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    }

    void init()
    {
        janela_ = new TFormRemocao;
        controles_.emplace(*janela_);
        QVERIFY(controles_->Completos());
        QVERIFY(MostraEAtiva(janela_));
    }

    void cleanup()
    {
        controles_.reset();
        delete janela_;
        janela_ = nullptr;
    }
};
