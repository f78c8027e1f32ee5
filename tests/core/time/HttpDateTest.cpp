/*
 * Reads the Date line out of raw response headers as milliseconds since 1970 in UTC, or gives
 * nullopt when any part of it does not hold up.
 */
#include "core/time/HttpDate.h"

#include <gmock/gmock.h>

using tarv::readHttpDate;

TEST(HttpDate, ReadsTheLastDateLine)
{
    // The weekday, the space after the colon and the zone may be missing. With two Date lines the
    // later one counts.
    for (const char* headers : {
             "HTTP/1.1 200 OK\r\nDate: Tue, 01 Jun 2027 12:00:00 GMT\r\nServer: a\r\n",
             "Date:Tue,01 Jun 2027 12:00:00 GMT",
             "Date: 1 Jun 2027 12:00:00",
             "Date: Mon, 21 Dec 2026 00:16:41 GMT\nDate: Tue, 01 Jun 2027 12:00:00 GMT\n",
         })
        EXPECT_EQ(readHttpDate(headers), 1811851200000) << headers;
}

TEST(HttpDate, AGarbledDateIsNoDate)
{
    // Header and month names are case-sensitive. The year 4294969323 is 2^32+2027 and would pass
    // for 2027 if cut to 32 bits; 31 June fails because the day must exist in its month.
    for (const char* headers : {
             "",
             "date: Tue, 01 Jun 2027 12:00:00 GMT",
             "X-Date: Tue, 01 Jun 2027 12:00:00 GMT",
             "Date: Tue, 01 Jun 2027",
             "Date: Tue, 01 JUN 2027 12:00:00 GMT",
             "Date: Tue, 01 Jun 2027 12:00 GMT",
             "Date: Tue, xx Jun 2027 12:00:00 GMT",
             "Date: Tue, 31 Jun 2027 12:00:00 GMT",
             "Date: Tue, 01 Jun 27 12:00:00 GMT",
             "Date: Tue, 01 Jun 2027x 12:00:00 GMT",
             "Date: Tue, 01 Jun 4294969323 12:00:00 GMT",
             "Date: Tue, 01 Jun 2027 24:00:00 GMT",
             "Date: Tue, 01 Jun 2027 12:-1:00 GMT",
             "Date: Tue, 01 Jun 2027 12::00 GMT",
         })
        EXPECT_EQ(readHttpDate(headers), std::nullopt) << headers;
}
