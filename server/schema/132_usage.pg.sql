-- PostgreSQL's bodies of the day functions SQLite gets from C++, and the
-- period column's width.

-- The weekday name of a yyyymmdd day ("월요일"); NULL for anything else.
-- SQLite gets the same body from C++ (server/procedures/Usage.cpp).
CREATE OR REPLACE FUNCTION fn_weekday_name(d text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF d IS NULL OR d !~ '^[0-9]{8}$' THEN
        RETURN NULL;
    END IF;
    RETURN (ARRAY['일요일', '월요일', '화요일', '수요일', '목요일', '금요일', '토요일'])
           [EXTRACT(DOW FROM to_date(d, 'YYYYMMDD'))::int + 1];
EXCEPTION WHEN others THEN
    RETURN NULL;
END;
$$;

-- Days from one yyyymmdd day to another; NULL unless both are days.
CREATE OR REPLACE FUNCTION fn_day_diff(d1 text, d2 text) RETURNS integer
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF d1 !~ '^[0-9]{8}$' OR d2 !~ '^[0-9]{8}$' THEN
        RETURN NULL;
    END IF;
    RETURN to_date(d2, 'YYYYMMDD') - to_date(d1, 'YYYYMMDD');
EXCEPTION WHEN others THEN
    RETURN NULL;
END;
$$;

-- The yyyymmdd day n days after d (before it when n is negative); NULL unless d is a day.
CREATE OR REPLACE FUNCTION fn_add_days(d text, n integer) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF d !~ '^[0-9]{8}$' THEN
        RETURN NULL;
    END IF;
    RETURN to_char(to_date(d, 'YYYYMMDD') + n, 'YYYYMMDD');
EXCEPTION WHEN others THEN
    RETURN NULL;
END;
$$;

-- Period codes run to four characters ("2026"); SQLite does not hold a
-- column to its length, so only PostgreSQL needs the wider column.
ALTER TABLE CD010MS ALTER COLUMN ANNUAL TYPE VARCHAR(4);
