// Stand-in shell: runs until SIGINT or SIGTERM, then closes the server.
#include <csignal>

#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>

#include "app/server.hpp"
#include "tray/tray.hpp"

void runTray(const std::string&)
{
    boost::asio::io_context io(1);
    boost::asio::signal_set signals(io, SIGINT, SIGTERM);
    signals.async_wait([](const boost::system::error_code&, int) {});
    io.run();
    closeServer();
}
