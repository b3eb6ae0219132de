// What the game shows, written down for a program that plays it on a real
// desktop: with VORAXIADE_SCREEN_REPORT=FILE in the environment, the front end
// keeps FILE up to date with every shown window's place on the screen and its
// shown controls (their rectangles on the screen, captions and colours), the
// boxes opened so far and the input the game has taken. Without it nothing is
// written and nothing changes: a player never sees it.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

namespace vx {

class QtFrontEnd;

class ScreenReport : public QObject {
public:
    // The report asked for by the environment, or none.
    static std::unique_ptr<ScreenReport> fromEnvironment(QtFrontEnd& fe);
    // Looks again whenever a window of the game moves, changes size, shows,
    // hides or takes or loses the keyboard.
    ScreenReport(QtFrontEnd& fe, QString path);
    ~ScreenReport() override;

    // Looks at the shown windows and writes the file again if what they show changed.
    void look(QtFrontEnd& fe);
    // A key or a mouse press the game takes (before it handles it, which may
    // change nothing that shows).
    void inputTaken(QtFrontEnd& fe) {
        ++inputs_;
        look(fe);
    }
    // A box opens with that title and text, or closes.
    void boxOpened(QtFrontEnd& fe, const QString& title, const QString& text);
    void boxClosed(QtFrontEnd& fe);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QtFrontEnd& fe_;
    bool lookQueued_ = false;
    QString path_;
    QByteArray written_; // what the file holds, but for its clock line
    std::uint64_t inputs_ = 0;
    QStringList boxes_; // every box opened so far, in order: title, tab, text
    bool boxOpen_ = false;
    std::int64_t boxOpenedUs_ = 0;
};

// A box reported as open for as long as it lives (nothing without a report).
class ReportedBox {
public:
    ReportedBox(QtFrontEnd& fe, ScreenReport* report, const QString& title, const QString& text)
        : fe_(fe), report_(report) {
        if (report_) report_->boxOpened(fe_, title, text);
    }
    ~ReportedBox() {
        if (report_) report_->boxClosed(fe_);
    }
    ReportedBox(const ReportedBox&) = delete;
    ReportedBox& operator=(const ReportedBox&) = delete;

private:
    QtFrontEnd& fe_;
    ScreenReport* report_;
};

} // namespace vx
