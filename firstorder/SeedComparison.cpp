#include "SeedComparison.h"

#include "trace/FirstOrder.h"

namespace {

std::size_t at(SeedResult result) {
    return static_cast<std::size_t>(result);
}

} // namespace

void SeedComparison::takeIfWritten(SeedResult focal, SeedResult plane,
                                   const FirstOrderResult& table, const SeedTexts& texts,
                                   Extended sign) {
    if (texts[at(focal)] == lastSeen_[at(focal)] && texts[at(plane)] == lastSeen_[at(plane)]) {
        return; // the command failed, or wrote what was there: the old comparison holds
    }
    SeedExpectation focalExpectation;
    SeedExpectation planeExpectation;
    if (!table.data || table.data->error) {
        focalExpectation.kind = planeExpectation.kind = SeedExpectation::Kind::NoValue;
    } else if (!table.data->focal) {
        focalExpectation.kind = planeExpectation.kind = SeedExpectation::Kind::Afocal;
    } else {
        focalExpectation = {SeedExpectation::Kind::Value,
                            sign * table.data->focal->backFocalDistance};
        planeExpectation = {SeedExpectation::Kind::Value,
                            sign * table.data->focal->backPrincipalPlane};
    }
    expectations_[at(focal)] = focalExpectation;
    expectations_[at(plane)] = planeExpectation;
}

void SeedComparison::AfterCommand(MainCommand command, const FirstOrderResult& table,
                                  const SeedTexts& texts) {
    switch (command) {
    case MainCommand::ForwardTrace:
        takeIfWritten(SeedResult::BackFocalDistance, SeedResult::BackPrincipalPlane, table, texts,
                      1);
        break;
    case MainCommand::ReverseTrace:
        takeIfWritten(SeedResult::FrontFocalDistance, SeedResult::FrontPrincipalPlane, table, texts,
                      -1);
        break;
    case MainCommand::Clear:
        expectations_ = {};
        break;
    case MainCommand::Entry:
    case MainCommand::Layout:
    case MainCommand::OpenFile:
        break;
    }
    lastSeen_ = texts;
}
