#pragma once
// Boost.Asio and Beast, included once for the net kit. GCC's -Wnull-dereference fires inside Asio's scheduler
// when it is inlined at -O2 (a false positive in the library), so it is silenced for these headers only.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnull-dereference"
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#pragma GCC diagnostic pop
