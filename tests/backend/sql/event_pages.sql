-- A page of a user's events in the app's list order, at any depth of a long list, is read along
-- an index instead of sorting all the user's events, and comes in that order.
begin;

select t.sign_up('a');
select t.sign_up('b');
-- Two events share each start, so that the id decides between them.
insert into public.events (user_id, id, title, start_at, end_at)
select t.id(owner), 'e' || i, 't', timestamp '2025-03-05 09:00' + (i / 2) * interval '1 minute',
       timestamp '2025-03-05 10:00' + (i / 2) * interval '1 minute'
from generate_series(0, 9999) i, unnest(array['a', 'b']) owner;
analyze public.events;

-- A statement's query plan as JSON text.
create function pg_temp.plan_of(p_query text) returns text
language plpgsql
as $$
declare
  plan json;
begin
  execute 'explain (format json) ' || p_query into plan;
  return plan::text;
end
$$;

-- The page at an offset, as the gateway asks for it.
create function pg_temp.page_query(p_offset integer) returns text
language sql
as $$
  select format('select _t.* from public.events as _t where _t.user_id = %L '
                'order by _t.start_at desc, _t.user_id asc, _t.id asc limit 1000 offset %s', t.id('a'), p_offset)
$$;

select t.act_as('a');

select t.expect(pg_temp.plan_of(pg_temp.page_query(page_offset)) not like '%Sort%',
                'the page at ' || page_offset || ' is read without a sort')
from unnest(array[0, 4995, 8991]) page_offset;

create temporary table deep_page (ids text[]) on commit drop;
do $$
declare
  ids text[];
begin
  execute 'select array_agg(id) from (' || pg_temp.page_query(8991) || ') page' into ids;
  insert into deep_page values (ids);
end
$$;
select t.expect_equal(page.ids, (select (array_agg(id order by start_at desc, id))[8992:9991]
                                 from public.events where user_id = t.id('a')),
                      'the deep page''s rows in the list order')
from deep_page page;

rollback;
