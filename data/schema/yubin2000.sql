-- The postal dictionary: postal codes with readings (half-width katakana) and names, and the two
-- scratch lists of the postal lookup. Its rows come from the national list (the build) or from
-- yubin2000-sample.sql (the tests' small dictionary).

CREATE TABLE 郵便番号 (
    番号 TEXT(7),
    県かな TEXT(20),
    市町村かな TEXT(100),
    町名かな TEXT(100),
    県漢字 TEXT(10),
    市町村漢字 TEXT(50),
    町名漢字 TEXT(100)
);

CREATE TABLE 市町村名 (
    県漢字 TEXT(10),
    市町村かな TEXT(100),
    市町村漢字 TEXT(50)
);

CREATE TABLE 町名 (
    町名漢字 TEXT(100),
    町名かな TEXT(100)
);

-- The searches: by code (equal or a leading part), the cities of a prefecture in reading order, the rows
-- of a city or a town. The scratch lists get none: their rows come back in the order they were added.
CREATE INDEX 郵便番号_番号 ON 郵便番号 (番号);
CREATE INDEX 郵便番号_県_市町村かな ON 郵便番号 (県漢字, 市町村かな);
CREATE INDEX 郵便番号_県_市町村_町名 ON 郵便番号 (県漢字, 市町村漢字, 町名漢字);
-- The reading searches read every city or town reading in reading order, then code, once a session:
-- these hold the rows they read in that order, so that nothing is sorted and the rows are not visited.
CREATE INDEX 郵便番号_市町村かな順 ON 郵便番号 (市町村かな, 番号)
    WHERE 市町村漢字 IS NOT NULL AND 市町村かな IS NOT NULL;
CREATE INDEX 郵便番号_町名かな順 ON 郵便番号 (町名かな, 番号)
    WHERE 市町村漢字 IS NOT NULL AND 町名かな IS NOT NULL;
