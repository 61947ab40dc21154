-- Limits on friend code attempts: so many a minute and a day for each user, as the settings say,
-- hits and misses alike.
begin;

select t.sign_up(name) from unnest(array['sweeper', 'target', 'bystander', 'patient', 'daily', 'tuned']) name;

-- Thirty attempts in a minute pass, whatever they find; the next one is refused with a message
-- that the app shows as a general failure, being neither the friend limit's nor a block's.
select t.act_as('sweeper');
select t.expect_equal(public.request_friend(t.code('target')), 'requested', 'a hit');
select t.expect_equal(public.request_friend(t.code('target')), 'already_requested', 'the same hit again');
select t.expect_equal(public.request_friend(t.code('sweeper')), 'self', 'the own code');
select t.expect_equal(string_agg(distinct public.request_friend('TOVAK-' || n), ','), 'not_found', 'misses')
from generate_series(1, 27) n;
select t.expect_error(format('select public.request_friend(%L)', t.code('bystander')), 'too many friend code attempts');
select t.expect(strpos(message, 'friend limit') = 0 and strpos(message, 'blocked') = 0,
                'the refusal is none of the failures the app names')
from t.error_of($$select public.request_friend('TOVAK-0000')$$) message;

-- Each user has a count of their own.
select t.act_as('bystander');
select t.expect_equal(public.request_friend(t.code('target')), 'requested', 'another user still asks');

-- The minute is the last sixty seconds.
select t.act_as_owner();
insert into private.friend_code_attempts (user_id, attempted_at)
select t.id('patient'), now() - age
from unnest(array[interval '61 seconds', interval '59 seconds']) age, generate_series(1, 10);
select t.act_as('patient');
select t.expect_equal(count(public.request_friend('TOVAK-' || n)), 20::bigint, 'twenty beside the ten of the last minute')
from generate_series(1, 20) n;
select t.expect_error($$select public.request_friend('TOVAK-0000')$$, 'too many friend code attempts');

-- Two hundred a day, the calendar day in Korea like the other daily caps. Both limits are read
-- from the settings.
select t.act_as_owner();
select t.expect_equal(private.setting('friend_code_daily_limit'), 200, 'the daily limit');
update private.settings set value = 1000 where name = 'friend_code_minute_limit';
update private.settings set value = 40 where name = 'friend_code_daily_limit';
insert into private.friend_code_attempts (user_id, attempted_at)
select t.id('daily'), private.today()::timestamp at time zone 'Asia/Seoul' - interval '1 second'
from generate_series(1, 50);
insert into private.friend_code_attempts (user_id, attempted_at)
values (t.id('daily'), private.today()::timestamp at time zone 'Asia/Seoul');
select t.act_as('daily');
select t.expect_equal(count(public.request_friend('TOVAK-' || n)), 39::bigint, 'the rest of the day')
from generate_series(1, 39) n;
select t.expect_error($$select public.request_friend('TOVAK-0000')$$, 'too many friend code attempts');

select t.act_as_owner();
update private.settings set value = 3 where name = 'friend_code_minute_limit';
update private.settings set value = 1000 where name = 'friend_code_daily_limit';
select t.act_as('tuned');
select t.expect_equal(count(public.request_friend('TOVAK-' || n)), 3::bigint, 'a minute under a tuned limit')
from generate_series(1, 3) n;
select t.expect_error($$select public.request_friend('TOVAK-0000')$$, 'too many friend code attempts');

-- Attempts that count for neither limit are forgotten.
select t.act_as_owner();
insert into private.friend_code_attempts (user_id, attempted_at) values (t.id('bystander'), now() - interval '2 days');
select t.act_as('bystander');
select public.request_friend('TOVAK-0000');
select t.act_as_owner();
select t.expect_equal(count(*), 0::bigint, 'no attempt older than a day is kept')
from private.friend_code_attempts where user_id = t.id('bystander') and attempted_at < now() - interval '1 day';

rollback;
