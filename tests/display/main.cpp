// The display tests run on Qt's offscreen platform with one wide screen, 1280 ×
// 720: a 4:3 scene full screen has bars at its sides, a large window must shrink.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VORAXIADE_SCREEN_CONFIG);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
