#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <latch>
#include <mutex>
#include <thread>
#include <vector>

// Runs one body per workstation on threads of their own, each on its own
// connection of the given settings; a body readies what it needs on its
// connection, then calls `go`, where all are let go at the same moment. The
// errors raised, one per failed workstation.
inline QStringList
runWorkstationsReadied(const db::ConnectionSettings &settings, int workstations,
                       const std::function<void(db::Database &, int, const std::function<void()> &go)> &body)
{
    std::latch start(workstations);
    std::mutex guard;
    QStringList errors;
    std::vector<std::thread> threads;
    threads.reserve(workstations);
    for (int w = 0; w < workstations; ++w)
        threads.emplace_back([&, w] {
            bool waited = false;
            const std::function<void()> go = [&] {
                waited = true;
                start.arrive_and_wait();
            };
            try {
                db::Database db(QStringLiteral("workstation-%1").arg(w));
                db.setSettings(settings);
                db.open();
                body(db, w, go);
                if (!waited) start.count_down();
            } catch (const std::exception &e) {
                // A workstation that could not connect or ready its work still lets the others go.
                if (!waited) start.count_down();
                std::lock_guard lock(guard);
                errors << QString::fromUtf8(e.what());
            }
        });
    for (std::thread &t : threads)
        t.join();
    return errors;
}

// As above, each body let go as soon as its connection is open.
inline QStringList runWorkstations(const db::ConnectionSettings &settings, int workstations,
                                   const std::function<void(db::Database &, int)> &body)
{
    return runWorkstationsReadied(settings, workstations,
                                  [&](db::Database &db, int w, const std::function<void()> &go) {
                                      go();
                                      body(db, w);
                                  });
}
