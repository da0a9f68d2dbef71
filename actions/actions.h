/*
 * Declares one concrete class for each row of the type table. Classes that need no data of their
 * own come from a macro list of name and index, while the two whose panels edit extra choices are
 * written out by hand. All of them take their behaviour from TeaserAction, which uses the index to
 * find the row and the class name to build new objects. The index here must therefore equal the
 * index of the row that names the class's create function. Indices 3 and 11 belong to no class and
 * have no row.
 */
#pragma once

#include "teaseraction.h"

// The action classes without fields of their own: class name and catalogue index.
#define BRIVANTO_PLAIN_ACTIONS(X)                                                                  \
    X(ActionSendEmail, 0)                                                                          \
    X(ActionSendSMSsmpp, 1)                                                                        \
    X(ActionSendSMSHttp, 2)                                                                        \
    X(ActionMergeSortInput, 5)                                                                     \
    X(ActionMultithreadRun, 6)                                                                     \
    X(ActionSMSQuery, 7)                                                                           \
    X(ActionAssignmentSolver, 8)                                                                   \
    X(ActionKNN, 9)                                                                                \
    X(ActionDatasetReduction, 10)                                                                  \
    X(ActionASN1Decoder, 12)                                                                       \
    X(ActionSliceNet, 13)                                                                          \
    X(ActionCommunityDetection, 14)                                                                \
    X(ActionRemovePrefix, 15)                                                                      \
    X(ActionSwapAB, 16)                                                                            \
    X(ActionAntenna196Decoder, 17)                                                                 \
    X(ActionBTSDecoder, 18)                                                                        \
    X(ActionEncrypt, 19)                                                                           \
    X(ActionBagOfWord, 20)                                                                         \
    X(ActionPhoneticEncoding, 21)                                                                  \
    X(ActionCorrectSpelling, 22)                                                                   \
    X(ActionNodeAnalysis, 23)                                                                      \
    X(ActionSignificanceLevel, 24)                                                                 \
    X(ActionLeadership, 25)                                                                        \
    X(ActionWriteReport, 26)                                                                       \
    X(ActionReadExcel, 27)                                                                         \
    X(ActionWriteExcel, 28)                                                                        \
    X(ActionReadStat, 29)                                                                          \
    X(ActionWriteXML, 30)                                                                          \
    X(ActionReadCoda, 32)                                                                          \
    X(ActionJoinCDR, 33)                                                                           \
    X(ActionUseDorvModels, 34)                                                                     \
    X(ActionComputeLift, 35)                                                                       \
    X(ActionConfusionMatrix, 36)                                                                   \
    X(ActionQuantile, 37)                                                                          \
    X(ActionJoinInput, 38)                                                                         \
    X(ActionWebServer, 39)                                                                         \
    X(ActionWebReply, 40)                                                                          \
    X(ActionMQTTSubscribe, 41)                                                                     \
    X(ActionMQTTUnSubscribe, 42)                                                                   \
    X(ActionMQTTPublish, 43)                                                                       \
    X(ActionOracleOCI, 44)                                                                         \
    X(ActionOutlookGet, 45)                                                                        \
    X(ActionOutlookSend, 46)                                                                       \
    X(ActionSAPReader, 47)                                                                         \
    X(ActionReadQVX, 48)                                                                           \
    X(ActionReadXBF, 49)                                                                           \
    X(ActionReadParquet, 50)                                                                       \
    X(ActionUpsertODBC, 51)                                                                        \
    X(ActionCreateTable, 52)                                                                       \
    X(ActionWriteTableau, 53)                                                                      \
    X(ActionWriteQVX, 54)                                                                          \
    X(ActionTeradataWriter, 55)                                                                    \
    X(ActionWriteJSON, 56)                                                                         \
    X(ActionWriteParquet, 57)                                                                      \
    X(ActionWriteSAS, 58)                                                                          \
    X(ActionWriteDoc, 59)

// Passing Name to its own base lets TeaserAction::create allocate the right class and gives each
// class its own icon static. The constructor has to be public because create lives in the base,
// which has no special access to Derived. Index must have a row in the type table:
// TeaserAction::type() dereferences the result of ActionTypes::at() without a null test, and the
// base constructor already calls it. The definition ends with its own semicolon, so the entries of
// the list need no separator.
#define BRIVANTO_DECLARE_ACTION(Name, Index)                                                       \
    class Name final : public TeaserAction<Name, Index> {                                          \
    public:                                                                                        \
        Name(XMLNode node, GlobalParameters* globals) : TeaserAction(node, globals) {}             \
    };
// Expands to one class per list entry; X(ActionKNN, 9), for example, becomes class ActionKNN
// derived from TeaserAction<ActionKNN, 9>. Only the helper macro is undefined afterwards, so the
// list itself stays available to files that include this header.
BRIVANTO_PLAIN_ACTIONS(BRIVANTO_DECLARE_ACTION)
#undef BRIVANTO_DECLARE_ACTION

// The mailbox reader: three choices that its panel edits. In memory only.
class ActionGetEmails final : public TeaserAction<ActionGetEmails, 4> {
public:
    // The base constructor runs first and applies row 4 of the table: its flags A, B and D set
    // baseValueA to 1, baseValueB to 0 and baseValueD to 0, while baseFlagC keeps the value from
    // ActionItem. The node goes to the base only, so the three choices below start from their
    // defaults whatever the XML holds.
    ActionGetEmails(XMLNode node, GlobalParameters* globals) : TeaserAction(node, globals) {}

    // The inherited save writes what saveAI produces and then closes the element, without adding
    // these three members. An action rebuilt through createFromXML therefore has the defaults
    // again.
    int mailProtocol = 0; // 0 IMAP, 1 POP
    int mailAction = 0;   // 0 get mails, 1 purge mails
    // Starts at delete, not at the zero value. Nothing is deleted by this class itself, as the
    // inherited run() just returns false.
    int afterReading = 2; // 0 do nothing, 1 mark as read, 2 delete
};

// The EDIFACT/X12 reader: the envelope of the chosen grammar. In memory only.
class ActionReadEDIX12 final : public TeaserAction<ActionReadEDIX12, 31> {
public:
    // Row 31 gives the same start values as the mailbox reader: 1, 0 and 0 for A, B and D. The
    // envelope is not looked up in the node.
    ActionReadEDIX12(XMLNode node, GlobalParameters* globals) : TeaserAction(node, globals) {}

    // Holds the letter itself, not a number, so code that tests it must compare with 'E' or 'X'.
    // It is not part of what save adds, so a reloaded action starts with 'E'.
    char envelopeType = 'E'; // 'E' EDIFACT, 'X' X12
};
