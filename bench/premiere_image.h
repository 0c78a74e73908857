#pragma once

#include <cstdio>
#include <cstdlib>

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

// Ends the process as soon as `fenetre` has painted once, so that the run
// time of the process is its start-up to the first shown window.
class premiere_image : public QObject {
public:
    explicit premiere_image(QWidget* fenetre) { fenetre->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            QTimer::singleShot(0, [] {
                std::fflush(nullptr);
                std::_Exit(EXIT_SUCCESS);
            });
        return false;
    }
};
