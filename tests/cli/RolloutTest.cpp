// vrnl's printer commands with --hosts against several `vrnl simulate` printers on loopback:
// one that takes the logo, one whose memory is full, one that already holds the key, and an
// address where nothing listens.
#include "VrnlProcess.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vrn {
namespace {

using test::Vrnl;
using test::VrnlRun;

// A loopback port nobody listens on: bound once to learn a free number, then let go.
int UnusedPort()
{
    // Binding to port 0 makes the kernel choose a free loopback port, and getsockname reads that
    // choice back. Closing the socket releases the port, so nothing listens there.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

// Three simulators and one dead address, in an order that addresses_, the hosts file and every
// check rely on.
class Rollout : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The && chain starts printers in order and stops at the first failure, so
        // addresses_[0..2] match the plain, the 100-byte and the key-holding printer.
        ready_ = startPrinter({}) && startPrinter({"--capacity", "100"}) && startPrinter({});
        ASSERT_TRUE(ready_);
        // The dead address is added after the three simulators, making it index 3.
        addresses_ << QStringLiteral("127.0.0.1:%1").arg(UnusedPort());
        // Registering key 01 on the third printer beforehand is what makes it the one that already
        // holds the key.
        const VrnlRun held = Vrnl({"register", logo_, "--key", "01", "--host", addresses_.at(2)});
        ASSERT_EQ(held.exitCode, 0) << qPrintable(held.err);

        QFile list(hosts());
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        // The file adds a comment line, a trailing comment after an address, extra spaces and a
        // blank line, all of which vrnl must skip to find exactly four addresses.
        list.write(QStringLiteral("# the shops\n%1\n%2   # full\n\n%3\n%4\n")
                       .arg(addresses_.at(0), addresses_.at(1), addresses_.at(2), addresses_.at(3))
                       .toUtf8());
    }

    void TearDown() override
    {
        // Each simulator is stopped and given up to 10 s to exit, so none outlives the test.
        for (auto& printer : printers_) {
            printer->terminate();
            printer->waitForFinished(10000);
        }
    }

    // The simulator listens on port 0 and picks its own port. The first line it prints is taken as
    // its address, so addresses_ grows in start order.
    bool startPrinter(QStringList options)
    {
        auto printer = std::make_unique<QProcess>();
        printer->start(QStringLiteral(VRNL_BINARY), QStringList{"simulate", "--listen", "127.0.0.1:0"} + options);
        if (!printer->waitForReadyRead(10000))
            return false;
        addresses_ << QString::fromLocal8Bit(printer->readLine()).trimmed();
        printers_.push_back(std::move(printer));
        return true;
    }

    QString hosts() const { return dir_.filePath("hosts.txt"); }

    // The line of `address` in a run's output, after the address.
    static std::string LineOf(const VrnlRun& run, const QString& address)
    {
        // Output lines look like "address: text". A missing line returns "(no line)", so the
        // comparison fails with a readable value.
        for (const QString& line : run.out.split('\n'))
            if (line.startsWith(address + ": "))
                return line.mid(address.size() + 2).toStdString();
        return "(no line)";
    }

    QTemporaryDir dir_;
    QString logo_ = QStringLiteral(VRN_SAMPLES_DIR "/logo.qlf");
    QStringList addresses_;  // free, full, holding the key, absent
    std::vector<std::unique_ptr<QProcess>> printers_;
    bool ready_ = false;
};

TEST_F(Rollout, RegisterOnEveryListedPrinter)
{
    const QString report = dir_.filePath("report.json");
    VrnlRun run = Vrnl({"register", logo_, "--key", "01", "--hosts", hosts(), "--jobs", "2", "--report", report});
    // One failed printer is enough for status 1, even though the first printer succeeded.
    EXPECT_EQ(run.exitCode, 1) << qPrintable(run.out);
    EXPECT_EQ(LineOf(run, addresses_[0]), "done");
    EXPECT_EQ(LineOf(run, addresses_[1]), "Insufficient NV graphics memory.");
    EXPECT_EQ(LineOf(run, addresses_[2]), "Specified key already exists.");
    // The message names the address it tried, and the line why the connection failed.
    EXPECT_EQ(LineOf(run, addresses_[3]),
              QStringLiteral("Failed to open printer port. %1 (Connection refused)").arg(addresses_[3]).toStdString());
    EXPECT_TRUE(run.out.endsWith("4 printers: 1 done, 3 failed\n")) << qPrintable(run.out);

    // If the report cannot be opened, the empty bytes parse to an empty object and the checks fail
    // instead of crashing.
    const QJsonObject json = QJsonDocument::fromJson([&] {
        QFile file(report);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }()).object();
    EXPECT_EQ(json.value("key").toString(), "01");
    EXPECT_EQ(json.value("failed").toInt(), 3);
    const QJsonArray printers = json.value("printers").toArray();
    ASSERT_EQ(printers.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const QJsonObject entry = printers.at(i).toObject();
        // Entries follow the hosts file order even with two jobs running at once.
        EXPECT_EQ(entry.value("address").toString(), addresses_[i]) << "in the order of the list";
        EXPECT_EQ(entry.value("ok").toBool(), i == 0) << i;
    }
    EXPECT_EQ(printers.at(1).toObject().value("messages").toArray().at(0).toString(),
              "Insufficient NV graphics memory.");

    // --replace takes the key over where it is held.
    run = Vrnl({"register", logo_, "--key", "01", "--hosts", hosts(), "--replace"});
    // With --replace the key holder now succeeds. The full printer and the dead address still
    // fail, giving 2 done and 2 failed.
    EXPECT_EQ(LineOf(run, addresses_[0]), "done");
    EXPECT_EQ(LineOf(run, addresses_[2]), "done");
    EXPECT_TRUE(run.out.endsWith("4 printers: 2 done, 2 failed\n")) << qPrintable(run.out);
}

TEST_F(Rollout, KeysCapacityPrintAndDeleteOnEveryListedPrinter)
{
    // Only the dead address fails here. The full printer still answers a key listing, giving 3
    // done and 1 failed.
    VrnlRun run = Vrnl({"keys", "--hosts", hosts()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(LineOf(run, addresses_[0]), "no keys");
    EXPECT_EQ(LineOf(run, addresses_[2]), "\"01\"");
    EXPECT_TRUE(run.out.endsWith("4 printers: 3 done, 1 failed\n")) << qPrintable(run.out);

    run = Vrnl({"capacity", "--hosts", hosts()});
    // The second printer reports the 100 bytes it was started with.
    EXPECT_EQ(LineOf(run, addresses_[1]), "100 bytes free");

    run = Vrnl({"print", "01", "--hosts", hosts(), "--jobs", "1"});
    EXPECT_EQ(LineOf(run, addresses_[2]), "done");
    // Printing to the dead address names the key in its message, not the address.
    EXPECT_EQ(LineOf(run, addresses_[3]), "Failed to print of NV graphics \"01\" . (Connection refused)");

    const QString report = dir_.filePath("deleted.json");
    run = Vrnl({"delete", "01", "--hosts", hosts(), "--report", report});
    EXPECT_EQ(LineOf(run, addresses_[2]), "done");
    EXPECT_TRUE(QFile::exists(report));
    // A single --host reads only the third printer. Empty output with status 0 shows the key was
    // really deleted.
    run = Vrnl({"keys", "--host", addresses_[2]});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, QString()) << "deleted";

    // --hosts and --device together are a usage error, status 2, with a message naming --hosts.
    run = Vrnl({"keys", "--hosts", hosts(), "--device", "/dev/null"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("--hosts lists network printers")) << qPrintable(run.err);
}

}  // namespace
}  // namespace vrn
