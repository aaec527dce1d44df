#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

// The screen review: every registered screen and every popup of the gallery
// drawn offscreen into one picture each, so that the look of all screens can
// be checked at once. Screens come from the screen registry; popups, which no
// menu opens, are listed here.

struct GalleryPopup {
    QString name; // the popup's class name, also its picture's name
    std::function<QWidget *()> create;
    // A control name and the text the popup is seeded with before it shows
    // (a popup searches at once on a seeded text); none when empty.
    QString searchControl;
    QString searchText;
};

void registerGalleryPopup(const GalleryPopup &popup); // replaces one of the same name
const std::vector<GalleryPopup> &galleryPopups();
// The framework's popups; idempotent.
void registerAllGalleryPopups();

// Shows `w` offscreen, lets its start-up and search finish, presses its search
// button when the search left its grid empty, widens it until every grid
// column is in view, and saves the picture. The error text, empty on success.
QString renderWidget(QWidget *w, const QString &pngPath);

// Every registered screen and gallery popup into `dir` as "<name>.png", on
// the data module's open connection; the names of the pictures written.
// Failures are reported through the message seam and skipped.
QStringList renderGallery(const QString &dir);
