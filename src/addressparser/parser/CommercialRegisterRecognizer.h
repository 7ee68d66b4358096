#pragma once

#include "CommercialRegisterEntry.h"
#include "CourtNameComparator.h"
#include "ParserStep.h"

#include <QHash>
#include <map>

/// Finds a commercial-register entry (type and number, e.g. "HRB 12345")
/// and the court that keeps the register; marks the lines it used as
/// court lines (code 18).
class CommercialRegisterRecognizer : public ParserStep {
public:
    using CourtTable = std::map<QString, QString, CourtNameComparator>;

    explicit CommercialRegisterRecognizer(std::shared_ptr<ProgressMonitor> monitor);

    void parse(TextLines& lines) override;
    QString stepName() const override { return QStringLiteral("CommercialRegisterRecognizer"); }

    /// The result; never absent after a completed run.
    CommercialRegisterEntry entry;

    /// Keeps a court the table knows, else replaces it by the longest court
    /// town at its start or end, else drops it; sets the region.
    void resolveCourt(CommercialRegisterEntry& e) const;

    static bool isCourtTown(const QString& name);
    static QString regionCodeOfCourt(const QString& name);
    static void assignRegion(CommercialRegisterEntry& e);
    static bool startsWithTrimmed(const QString& text, const QString& prefix);
    static bool isGnR(const QString& text) { return startsWithTrimmed(text, QStringLiteral("GnR")); }
    static bool isVR(const QString& text) { return startsWithTrimmed(text, QStringLiteral("VR")); }

    /// Court town -> federal state, longest towns first.
    static const CourtTable& courtTable();
    /// Federal state -> two-digit region code.
    static const QHash<QString, QString>& regionTable();

    /// Austrian ("FN 284017 m", with its Landesgericht), Swiss
    /// ("CH-270.3.012.345-6") and other countries' register numbers ("RCS
    /// Brest 740 728 886", "KRS 0000481726"); true when one was found.
    bool findForeignNumber(const QString& text, CommercialRegisterEntry& found, const StopCondition* stop) const;

    /// The canonical spelling of a found register type ("HR B" -> "HRB").
    static QString canonicalType(const QString& found);

private:
    /// The court a line names in the words of the court pattern, its line
    /// marked as a court line; null when no line names one.
    /// words: as for the number patterns (empty: every line is searched).
    static QString findForeignCourt(TextLines& lines, const Regex& court, const StopCondition* stop,
                                    const QStringList& words = QStringList());

    /// Where the text names the court of the foreign register number found.
    mutable std::shared_ptr<const Regex> m_foreignCourt;
};
