/*
 * Tests the conversion between an XML element and the binary chunk a host stores: a header with a
 * length, one line of XML and a zero. Written chunks must read back the same, and loosely
 * formatted ones are still read. Damaged, foreign or dangerously nested ones must give a null
 * result instead of a crash. The last test runs a folder of stored inputs through the same kind of
 * check.
 */
#include "core/state/StateChunk.h"

#include "tests/support/storage/Chunks.h"
#include "tests/support/storage/HostileChunk.h"

#include <gtest/gtest.h>

namespace q570::test
{
namespace
{
// Takes the chunk by value, so the caller's copy stays intact for the next case. Bytes 4 to 7 hold
// the length, lowest first: a 1 at position 6 adds 65536, and 0x80 at position 7 sets the sign.
juce::MemoryBlock withByte (juce::MemoryBlock chunk, int position, int value)
{
    chunk[position] = static_cast<char> (value);
    return chunk;
}

std::string repeated (const char* text, int times)
{
    return juce::String::repeatedString (text, times).toStdString();
}
} // namespace

TEST (StateChunk, WritesAHeaderOneLineOfXmlAndAZero)
{
    juce::XmlElement root ("Q570");
    auto* child = root.createNewChildElement ("EXTRA");
    child->setAttribute ("id", "a");
    child->setAttribute ("value", "b");

    EXPECT_EQ (toString (writeStateChunk (root)), toString (stateOf (entry ("a", "b"))));
}

TEST (StateChunk, CarriesAnyText)
{
    // Unescaped, the quotes and angle brackets would end the attribute or the tag early.
    const juce::String text (L"<a> & \"b\" 'c' ]]> --> \n\t \u00e9 \u30c6 \U0001f39b");
    juce::XmlElement root ("Q570");
    root.setAttribute ("text", text);

    const auto read = readStateChunk (writeStateChunk (root));

    ASSERT_NE (read, nullptr);
    EXPECT_EQ (read->getStringAttribute ("text"), text);
}

TEST (StateChunk, ReadsWhatAPersonOrAnotherWriterMightMake)
{
    const auto plain = chunkOf ("<Q570/>");

    for (const auto& chunk : {
             juce::MemoryBlock (plain.getData(), plain.getSize() - 1),
             withByte (plain, 6, 1), // a length beyond the data
             chunkOf ("<?xml version='1.0'?>\r\n<!-- R&D -->\n<Q570 >\n  <A b = '\xc3\xa9' ></A >\n text </Q570>\n"),
             stateOf (repeated ("<A></A>", 10000)),
         })
        EXPECT_NE (readStateChunk (chunk), nullptr) << toString (chunk).substr (0, 100);
}

TEST (StateChunk, RefusesWhatIsNotAChunk)
{
    const auto plain = chunkOf ("<Q570/>");

    for (const auto& chunk : {
             juce::MemoryBlock(),
             juce::MemoryBlock (plain.getData(), 8),
             withByte (plain, 0, 'W'),
             withByte (plain, 4, 0),    // a length of nothing,
             withByte (plain, 4, 5),    // one that cuts the text short,
             withByte (plain, 7, 0x80), // and a negative one
             chunkOf ("Q570"),
             chunkOf ("<Other>text that a rewrite would lose</Other>"),
             chunkOf ("<Q570><PARAM id=\"a\"/>"),
             chunkOf ("<Q570 a=\"\xff\"/>"),
         })
        EXPECT_EQ (readStateChunk (chunk), nullptr) << toString (chunk);
}

TEST (StateChunk, RefusesWhatWouldExhaustTheParser)
{
    // Deep enough to overflow the stack of a parser that recurses at each level, whereas the 10000
    // siblings accepted above add no depth. Several cases hide their nesting from a simple count
    // of tags, with a "/>" inside an attribute or a closing tag inside a comment. The entities
    // refer to themselves and would expand without end.
    constexpr int depth = 200000;

    for (const auto& chunk : {
             stateOf (repeated ("<a>", depth) + repeated ("</a>", depth)),
             stateOf (repeated ("<a b=\"/>\">", depth)),
             stateOf (repeated ("<a><!--</a>-->", depth)),
             stateOf (repeated ("<a b=\"&\"/>;\">", depth)),
             stateOf (repeated ("\xc0\xbc"
                                "a>",
                                depth)), // "<" spelt in two bytes
             stateOf ("<?instruction?>text"),
             chunkOf ("<!DOCTYPE Q570 [<!ENTITY a \"<b>&a;</b>\">]><Q570>&a;</Q570>"),
             chunkOf ("<!DOCTYPE Q570 [<!ENTITY a \"&a;&a;\">]><Q570 b=\"&a;\"/>"),
         })
        EXPECT_EQ (readStateChunk (chunk), nullptr) << toString (chunk).substr (0, 100);
}

TEST (StateChunk, SurvivesTheFuzzersCorpus)
{
    const auto corpus = juce::File (Q570_FUZZ_CORPUS).findChildFiles (juce::File::findFiles, false);
    // With an empty or misplaced folder the loop would check nothing and still pass.
    ASSERT_FALSE (corpus.isEmpty());

    for (const auto& file : corpus)
    {
        juce::MemoryBlock bytes;
        ASSERT_TRUE (file.loadFileAsData (bytes));
        EXPECT_TRUE (survivesChunk (bytes)) << file.getFileName();
    }
}

} // namespace q570::test
